# How the two programs that ship on the CD, install.exe and cdcheck.exe, are
# linked: ship_program(TARGET), once, in the folder that makes TARGET.
find_package(Python3 COMPONENTS Interpreter REQUIRED)

# Without symbols, which the loader would read from the drive for nothing,
# without a link time, so that two builds of the same sources give the same
# bytes, without the sections nothing uses (template code the programs do
# not call), and without relocations: a program is the first thing mapped
# into its address space, so its preferred base is always free, and the
# loader would read the table from the drive for nothing.
set(SHIPPED_PROGRAM_LINK_OPTIONS -s -Wl,--no-insert-timestamp -Wl,--gc-sections -Wl,--disable-reloc-section)

# The C run-time is crtdll.dll. msvcrt.dll, GCC's default, came with Visual
# C++ 4.2 in 1996, after Windows 95: a Windows 95 has it only where some other
# program put it there, and without it neither program starts. crtdll.dll is
# the C run-time of Windows NT 3.1 and Windows 95 and is in every Windows
# since (in SysWOW64 on 64-bit systems, where 32-bit programs find their
# DLLs). mingw-w64 ships its import library; cmake/ShippedRuntime.cpp holds the
# little it lacks, and the pieces that keep both programs small.
#
# The program is linked without GCC's default libraries and with this list in
# their place. The list is CMake's standard library list, which goes last on
# the link line, after everything the target names, and is kept per folder:
# every program linked in that folder gets it, so the shipped program must be
# its folder's one executable. The tests keep msvcrt.dll; they run the
# shipped programs themselves.
set(CRTDLL_LIBRARIES "-Wl,--start-group -lstdc++ -lmingw32 -lgcc -lgcc_eh -lmingwex -lcrtdll \
-lkernel32 -luser32 -lgdi32 -lcomdlg32 -ladvapi32 -lshell32 -lole32 -Wl,--end-group")

macro(ship_program target)
  target_link_options(${target} PRIVATE ${SHIPPED_PROGRAM_LINK_OPTIONS} -nodefaultlibs)
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/ShippedRuntime.cpp)
  set(CMAKE_CXX_STANDARD_LIBRARIES "${CRTDLL_LIBRARIES}")
  # Each CIE of the unwind tables once (ld merges them only in ELF
  # programs), then run from swap when started from a CD or a network share;
  # the second step puts the checksum right for both.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/MergeUnwindCies.py $<TARGET_FILE:${target}>
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/RunFromSwap.py $<TARGET_FILE:${target}>
    VERBATIM)
endmacro()
