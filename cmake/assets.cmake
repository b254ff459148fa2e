# The rules by which assets/ is built.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(NATIVE_CXX g++ NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(STAMPS /usr/share/tuxpaint/stamps/animals/mammals CACHE PATH "Where the photographs lie")

# Builds the program `name` from `name`.cpp for the machine that builds, even in a cross build.
function(add_generator name)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  add_custom_command(OUTPUT ${name}
    COMMAND ${NATIVE_CXX} -std=c++20 -O1 -ffp-contract=off ${WARNINGS} -I${PROJECT_SOURCE_DIR}
            ${source} -o ${name}
    DEPENDS ${source} binary_file.h VERBATIM)
endfunction()

# Builds `name`.svg into `target`, rendered twice: plain, at the size that is given, and fine, at
# WIDTH or else at its own size. The SVG may show the STAMP as "`name`-stamp.png".
function(add_picture target name plain_width plain_height)
  cmake_parse_arguments(PARSE_ARGV 4 picture "" "WIDTH;STAMP" "")
  # The renderer loads images only from the folder of the SVG, so both are copied into one.
  configure_file(${name}.svg ${name}.svg COPYONLY)
  set(inputs ${CMAKE_CURRENT_BINARY_DIR}/${name}.svg)
  if(picture_STAMP)
    if(NOT EXISTS ${STAMPS}/${picture_STAMP})
      message(FATAL_ERROR
        "${STAMPS}/${picture_STAMP} is missing: install the package tuxpaint-stamps-default.")
    endif()
    configure_file(${STAMPS}/${picture_STAMP} ${name}-stamp.png COPYONLY)
    list(APPEND inputs ${CMAKE_CURRENT_BINARY_DIR}/${name}-stamp.png)
  endif()
  if(picture_WIDTH)
    set(size --width ${picture_WIDTH} --keep-aspect-ratio)
  endif()

  set(embed ${PROJECT_SOURCE_DIR}/cmake/embed_picture.cmake)
  add_custom_command(OUTPUT ${name}.cpp ${name}-plain.png ${name}-fine.png
    COMMAND ${RSVG_CONVERT} --width ${plain_width} --height ${plain_height}
            --output ${name}-plain.png ${name}.svg
    COMMAND ${RSVG_CONVERT} ${size} --output ${name}-fine.png ${name}.svg
    COMMAND ${CMAKE_COMMAND} -DNAME=${name} -P ${embed}
    DEPENDS ${inputs} ${embed} VERBATIM)
  target_sources(${target} PRIVATE ${name}.cpp)
endfunction()
