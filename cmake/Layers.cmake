# Each folder of the program is a layer: a static library that may use only
# the folders it names below it. Every build checks the folder's #include
# lines against that list, so an include that runs up a layer fails the build.

set(LAYER_CHECK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckLayerIncludes.cmake)

# add_layer(<folder> [DEPENDS <folder>...] SOURCES <file>...): the library
# <folder> from the current folder's sources, linked to the layers it names.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS;SOURCES")
  add_library(${name} STATIC ${arg_SOURCES})
  target_compile_options(${name} PRIVATE ${PROJECT_WARNINGS})
  if(arg_DEPENDS)
    target_link_libraries(${name} PUBLIC ${arg_DEPENDS})
  endif()
  layer_include_check(${name} ${name} ${arg_DEPENDS})
endfunction()

# layer_include_check(<target> <folder> <allowed folder>...): makes <target>
# depend on a check of every source, header and resource script of the
# current folder.
function(layer_include_check target folder)
  file(GLOB files CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.rc)
  set(allowed ${folder} ${ARGN})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${folder}.layer-checked)
  string(REPLACE ";" "," files_arg "${files}")
  string(REPLACE ";" "," allowed_arg "${allowed}")
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${folder} -DALLOWED=${allowed_arg} -DFILES=${files_arg} -DSTAMP=${stamp}
            -P ${LAYER_CHECK_SCRIPT}
    DEPENDS ${files} ${LAYER_CHECK_SCRIPT}
    COMMENT "Checking the includes of ${folder}/"
    VERBATIM)
  target_sources(${target} PRIVATE ${stamp})
endfunction()
