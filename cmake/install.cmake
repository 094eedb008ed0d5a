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
install(PROGRAMS ${PROJECT_BINARY_DIR}/kravalon-start DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/desktop/${KRAVALON_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${KRAVALON_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(n 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/icons/${n}x${n}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${n}x${n}/apps RENAME ${KRAVALON_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/desktop/icons/${KRAVALON_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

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
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
