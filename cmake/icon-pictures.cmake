# The game's icon as PNG pictures at the sizes asked for, drawn from its one SVG (rsvg-convert,
# package librsvg2-bin) for whatever shows no SVG.
find_program(RSVG_CONVERT rsvg-convert NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# Sets `pictures` to folder/circle-shooter-SIZE.png for each size given.
function(circle_shooter_icon_pictures pictures folder)
  set(svg ${PROJECT_SOURCE_DIR}/packaging/circle-shooter.svg)
  set(made)
  foreach(size ${ARGN})
    set(picture ${folder}/circle-shooter-${size}.png)
    add_custom_command(OUTPUT ${picture}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --format=png --output=${picture} ${svg}
      DEPENDS ${svg} VERBATIM)
    list(APPEND made ${picture})
  endforeach()
  set(${pictures} ${made} PARENT_SCOPE)
endfunction()
