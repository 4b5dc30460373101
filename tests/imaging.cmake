# Pictures for the CDibImage tests that no one here wrote: the host's
# ImageMagick makes .BMP files of many kinds from one deterministic picture,
# and decodes each of them again into raw RGB for the tests to compare with.

find_program(IMAGEMAGICK_CONVERT NAMES convert-im6.q16 convert-im6 convert
  PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_program(IMAGEMAGICK_CONVERT NAMES convert NO_CMAKE_FIND_ROOT_PATH)

# Damaged pictures that gdk-pixbuf tests itself with (Debian's gdk-pixbuf-tests).
set(GDK_PIXBUF_TEST_IMAGES /usr/libexec/installed-tests/gdk-pixbuf CACHE PATH
  "Folder searched for gdk-pixbuf's .bmp test files")
target_compile_definitions(unit_tests PRIVATE GDK_PIXBUF_TEST_IMAGES="${GDK_PIXBUF_TEST_IMAGES}")

set(IMAGING_FIXTURES ${CMAKE_CURRENT_BINARY_DIR}/data/imaging)

if(NOT IMAGEMAGICK_CONVERT)
  message(WARNING "ImageMagick's convert was not found: the picture tests will fail for want of fixtures")
  return()
endif()

# A gradient each way, so that a picture upside down or mirrored shows, of
# the given width: gradient-WIDTH.png.
function(imaging_gradient width)
  set(png ${IMAGING_FIXTURES}/gradient-${width}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${IMAGING_FIXTURES}
    COMMAND ${IMAGEMAGICK_CONVERT} -size ${width}x23 gradient:red-blue
      "(" -size 23x${width} gradient:black-lime -rotate 90 ")" -compose plus -composite ${png}
    VERBATIM)
endfunction()

# 37 pixels wide, so that rows of every bit count need padding.
set(gradient ${IMAGING_FIXTURES}/gradient-37.png)
imaging_gradient(37)
# Widths whose rows end inside a byte or need other padding: a row
# counted a byte short shows only there.
foreach(width 3 5 9 17 33)
  imaging_gradient(${width})
endforeach()

# Long runs of one colour, so that run-length coding has runs to code.
set(shapes ${IMAGING_FIXTURES}/shapes.png)
add_custom_command(OUTPUT ${shapes}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${IMAGING_FIXTURES}
  COMMAND ${IMAGEMAGICK_CONVERT} -size 37x23 pattern:checkerboard
    -fill red -draw "rectangle 3,3 20,10" -fill blue -draw "rectangle 10,15 36,20"
    "(" -size 37x4 gradient:yellow-navy ")" -gravity south -compose over -composite
    -colors 40 ${shapes}
  VERBATIM)

set(imaging_outputs)
# name source options...
function(imaging_fixture name source)
  set(bmp ${IMAGING_FIXTURES}/${name}.bmp)
  set(rgb ${IMAGING_FIXTURES}/${name}.rgb)
  add_custom_command(OUTPUT ${bmp} ${rgb}
    COMMAND ${IMAGEMAGICK_CONVERT} ${source} ${ARGN} BMP3:${bmp}
    COMMAND ${IMAGEMAGICK_CONVERT} ${bmp} -depth 8 rgb:${rgb}
    DEPENDS ${source}
    VERBATIM)
  set(imaging_outputs ${imaging_outputs} ${bmp} ${rgb} PARENT_SCOPE)
endfunction()

imaging_fixture(gradient1 ${gradient} -colors 2 -type Palette -compress None)
imaging_fixture(gradient4 ${gradient} -colors 16 -type Palette -compress None)
imaging_fixture(gradient8 ${gradient} -colors 200 -type Palette -compress None)
imaging_fixture(gradient24 ${gradient} -type TrueColor -compress None)
imaging_fixture(gradient32 ${gradient} -alpha set -define bmp3:alpha=true -compress None)
imaging_fixture(gradient8rle ${gradient} -colors 200 -type Palette -compress RLE)
imaging_fixture(shapes8rle ${shapes} -type Palette -compress RLE)
imaging_fixture(gradient1w33 ${IMAGING_FIXTURES}/gradient-33.png -colors 2 -type Palette -compress None)
imaging_fixture(gradient4w9 ${IMAGING_FIXTURES}/gradient-9.png -colors 16 -type Palette -compress None)
imaging_fixture(gradient4w17 ${IMAGING_FIXTURES}/gradient-17.png -colors 16 -type Palette -compress None)
imaging_fixture(gradient8w5 ${IMAGING_FIXTURES}/gradient-5.png -colors 200 -type Palette -compress None)
imaging_fixture(gradient24w3 ${IMAGING_FIXTURES}/gradient-3.png -type TrueColor -compress None)

add_custom_target(imaging_fixtures DEPENDS ${imaging_outputs})
add_dependencies(unit_tests imaging_fixtures)
