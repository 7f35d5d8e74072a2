# The program's icon on Windows, which Explorer, the taskbar, the Start menu and the game's
# windows show: the desktop icon's SVG drawn at the sizes Windows asks for (rsvg-convert), packed
# into an .ico (icotool, package icoutils; the largest kept as PNG, as Windows reads it) and
# compiled into the program as a resource.
enable_language(RC)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
set(CIRCLE_SHOOTER_WINDOWS_ICON ${CMAKE_BINARY_DIR}/circle-shooter.ico)

function(circle_shooter_windows_icon target)
  set(svg ${PROJECT_SOURCE_DIR}/packaging/circle-shooter.svg)
  set(pictures)
  foreach(size 16 24 32 48 64 128 256)
    set(picture ${CMAKE_CURRENT_BINARY_DIR}/icon/${size}.png)
    add_custom_command(OUTPUT ${picture}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icon
      COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --format=png --output=${picture} ${svg}
      DEPENDS ${svg} VERBATIM)
    list(APPEND pictures ${picture})
  endforeach()
  list(POP_BACK pictures largest)
  add_custom_command(OUTPUT ${CIRCLE_SHOOTER_WINDOWS_ICON}
    COMMAND ${ICOTOOL} --create --output=${CIRCLE_SHOOTER_WINDOWS_ICON} ${pictures} --raw=${largest}
    DEPENDS ${pictures} ${largest} VERBATIM)
  # Qt gives its windows the icon it finds under the name IDI_ICON1.
  set(resource ${CMAKE_CURRENT_BINARY_DIR}/circle-shooter.rc)
  file(WRITE ${resource} "IDI_ICON1 ICON \"${CIRCLE_SHOOTER_WINDOWS_ICON}\"\n")
  set_source_files_properties(${resource} PROPERTIES OBJECT_DEPENDS ${CIRCLE_SHOOTER_WINDOWS_ICON})
  target_sources(${target} PRIVATE ${resource})
endfunction()
