# What `cmake --install` puts where, and the Debian package made of the same files
# (`cpack -G DEB` in the build folder). The program itself and its window module are installed
# by app/. Installed, the game still reads its files from the folder it runs in; the launcher
# kravalon-start makes that folder for each player and links the shared files into it.
set(KRAVALON_SDILENE ${CMAKE_INSTALL_DATADIR}/kravalon)

file(GLOB kravalon_data CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.dat ${PROJECT_SOURCE_DIR}/data/*.png)
install(FILES ${kravalon_data} DESTINATION ${KRAVALON_SDILENE}/data)
install(FILES ${PROJECT_SOURCE_DIR}/data/napoveda.hlp DESTINATION ${KRAVALON_SDILENE})

file(RELATIVE_PATH KRAVALON_SDILENE_Z_BIN /${CMAKE_INSTALL_BINDIR} /${KRAVALON_SDILENE})
configure_file(${PROJECT_SOURCE_DIR}/desktop/kravalon-start.in ${PROJECT_BINARY_DIR}/kravalon-start @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/kravalon-start DESTINATION ${KRAVALON_PROGRAMY})

# The menu entry names the launcher by its full path, known only when installing (cmake/menu.cmake).
install(CODE "set(kravalon_menu_vzor \"${PROJECT_SOURCE_DIR}/desktop/${KRAVALON_ID}.desktop.in\")
  set(kravalon_menu_soubor \"${PROJECT_BINARY_DIR}/${KRAVALON_ID}.desktop\")
  set(kravalon_menu_cil \"${CMAKE_INSTALL_DATADIR}/applications\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/menu.cmake)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${KRAVALON_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(n 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/icons/${n}x${n}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${n}x${n}/apps RENAME ${KRAVALON_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/desktop/icons/${KRAVALON_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual pages, the change log and the copyright, compressed as Debian keeps them, and what
# lintian is told about the package (cmake/debian/lintian-overrides says why).
set(kravalon_gz "")
foreach(zdroj desktop/kravalon.6 desktop/kravalon-start.6 cmake/debian/changelog)
  get_filename_component(jmeno ${zdroj} NAME)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/doc/${jmeno}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/doc
                     COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/${zdroj} > ${PROJECT_BINARY_DIR}/doc/${jmeno}.gz
                     DEPENDS ${PROJECT_SOURCE_DIR}/${zdroj} VERBATIM)
  list(APPEND kravalon_gz ${PROJECT_BINARY_DIR}/doc/${jmeno}.gz)
endforeach()
add_custom_target(kravalon_dokumentace ALL DEPENDS ${kravalon_gz})
install(FILES ${PROJECT_BINARY_DIR}/doc/kravalon.6.gz ${PROJECT_BINARY_DIR}/doc/kravalon-start.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/doc/changelog.gz ${PROJECT_SOURCE_DIR}/cmake/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kravalon)

# Stripped, the program and the modules lose the compilers' notes as well (cmake/strip.cmake).
set(kravalon_elf "${KRAVALON_PROGRAMY}/kravalon")
foreach(modul kravalon_moduly kravalon_editor kravalon_obrazovka kravalon_okna)
  if(TARGET ${modul})
    list(APPEND kravalon_elf "${CMAKE_INSTALL_LIBDIR}/kravalon/$<TARGET_FILE_NAME:${modul}>")
  endif()
endforeach()
install(CODE "set(kravalon_elf \"${kravalon_elf}\")
  set(kravalon_objcopy \"${CMAKE_OBJCOPY}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/strip.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kravalon)
set(CPACK_PACKAGE_VENDOR "Kvelt Software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text adventure in Czech")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "You are a fourth-year student of a technical school and you have had enough"
  "of your classmate Zorky. Walk the 47 rooms of the school by typing Czech"
  "commands, trade objects with the staff, build a bomb from ten parts and"
  "plant it under Zorky."
  ""
  "Start it from the desktop menu or with kravalon-start, which keeps each"
  "player's saved game in ~/.local/share/kravalon; kravalon-start --text"
  "plays on the terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kvelt Software <vilem@kvelt-software.cz>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET kravalon_okna)
  # The window's layout is measured in Liberation Sans and Serif; the libraries found by
  # shlibdeps are added to this.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
  # Qt's platform plugin for Wayland, without which the window opens only through X11.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
