# What the web page builds in, and the Windows packages carry, of the texts, made at build time
# from the catalogues: Qt's catalogue of each of the game's languages cut to the boxes' buttons (a
# few hundred bytes where the whole is some 150 KB), and the parts of the fonts that hold every
# character of the game's catalogues and of those buttons. A character that neither font has
# fails the build. Sets, in the caller's scope, text_parts_qt_catalogues (the folder of Qt's cut
# catalogues) and text_parts_fonts (the fonts' parts), which the target text_parts makes.
set(text_parts_dejavu_sans /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(text_parts_wenquanyi /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
set(text_parts_qt /usr/share/qt6/translations)
foreach(file ${text_parts_dejavu_sans} ${text_parts_wenquanyi} ${text_parts_qt}/qtbase_ru.qm)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: the build's set-up script installs its package")
  endif()
endforeach()

function(circle_shooter_text_parts)
  find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
  file(GLOB game_catalogues CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/circle-shooter_*.ts)
  set(texts ${CMAKE_CURRENT_BINARY_DIR}/texts)
  set(qt_catalogues ${game_catalogues})
  list(TRANSFORM qt_catalogues REPLACE ".*/circle-shooter_(.+)\\.ts$" "${texts}/translations/qtbase_\\1.qm")
  set(script ${PROJECT_SOURCE_DIR}/translations/text_parts.py)
  add_custom_command(OUTPUT ${qt_catalogues} ${texts}/characters.txt ${texts}/cjk-characters.txt
    COMMAND /usr/bin/python3 ${script} $<TARGET_FILE:Qt6::lconvert> ${text_parts_qt}
      ${text_parts_dejavu_sans} ${text_parts_wenquanyi} ${texts} ${game_catalogues}
    DEPENDS ${script} ${game_catalogues} VERBATIM)
  # Of DejaVu Sans: Latin, Cyrillic, punctuation and a few signs for Qt's own texts, and every
  # character of the catalogues that it has, Arabic, Hebrew and Persian among them. The
  # ideographs, kana and Hangul of the Chinese, Japanese and Korean catalogues come from
  # WenQuanYi Micro Hei, the desktop's face for them.
  set(dejavu_sans_part ${texts}/fonts/DejaVuSans.ttf)
  set(wenquanyi_part ${texts}/fonts/WenQuanYiMicroHei.ttf)
  add_custom_command(OUTPUT ${dejavu_sans_part}
    COMMAND /usr/bin/python3 -m fontTools.subset ${text_parts_dejavu_sans} --output-file=${dejavu_sans_part}
      --unicodes=U+0020-007E,U+00A0-017F,U+0400-045F,U+2010-2027,U+2030-203A,U+20AC,U+2116,U+2190-2193,U+FFFD
      --text-file=${texts}/characters.txt --layout-features=* --drop-tables+=FFTM
    DEPENDS ${text_parts_dejavu_sans} ${texts}/characters.txt VERBATIM)
  add_custom_command(OUTPUT ${wenquanyi_part}
    COMMAND /usr/bin/python3 -m fontTools.subset ${text_parts_wenquanyi} --font-number=0
      --output-file=${wenquanyi_part} --text-file=${texts}/cjk-characters.txt --layout-features=*
    DEPENDS ${text_parts_wenquanyi} ${texts}/cjk-characters.txt VERBATIM)
  add_custom_target(text_parts ALL DEPENDS ${qt_catalogues} ${dejavu_sans_part} ${wenquanyi_part})
  set(text_parts_qt_catalogues ${qt_catalogues} PARENT_SCOPE)
  set(text_parts_fonts ${dejavu_sans_part} ${wenquanyi_part} PARENT_SCOPE)
  set(text_parts_folder ${texts} PARENT_SCOPE)
endfunction()
