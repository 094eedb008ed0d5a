# Run when installing (install.cmake sets kravalon_menu_vzor, kravalon_menu_soubor and
# kravalon_menu_cil): writes the menu entry with the launcher's full path, so that the entry is
# shown and starts the game right after any install, also where the programs' folder is not on
# the PATH (a first install to ~/.local).
set(start "${CMAKE_INSTALL_PREFIX}/${KRAVALON_PROGRAMY}/kravalon-start")
if(start MATCHES "[\n\r\t]")
  message(FATAL_ERROR "The menu entry cannot name a launcher whose path holds a control character: ${start}")
endif()
# TryExec is a plain string: only the backslash is escaped.
string(REPLACE [[\]] [[\\]] TRYEXEC "${start}")
# Exec is a command line: the path is quoted, with ", `, $ and \ escaped inside the quotes, and
# then, as in every string of the entry, each backslash escaped again; % is doubled.
string(REPLACE [[\]] [[\\]] q "${start}")
string(REPLACE [["]] [[\"]] q "${q}")
string(REPLACE [[`]] [[\`]] q "${q}")
string(REPLACE [[$]] [[\$]] q "${q}")
string(REPLACE [[\]] [[\\]] q "${q}")
string(REPLACE [[%]] [[%%]] q "${q}")
set(EXEC "\"${q}\"")
# Each install writes its entry in a folder of its own (by where it installs to), so installs of
# one build into several places at once never take each other's entry.
string(MD5 kam "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
get_filename_component(jmeno "${kravalon_menu_soubor}" NAME)
get_filename_component(slozka "${kravalon_menu_soubor}" DIRECTORY)
set(soubor "${slozka}/menu/${kam}/${jmeno}")
configure_file("${kravalon_menu_vzor}" "${soubor}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${kravalon_menu_cil}" TYPE FILE FILES "${soubor}")
