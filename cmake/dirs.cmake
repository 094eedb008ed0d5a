# Installation folders. On Debian the library folder is the architecture's one whatever the
# prefix, as it is for /usr: the package is made from a build for /usr/local and installs to
# /usr, and CPack gives a package with a library directly under /usr/lib maintainer scripts
# that run ldconfig, which the window module (opened by the program itself) does not need.
# Only a default: a folder given on the command line (-DCMAKE_INSTALL_LIBDIR=...) stays.
if(CMAKE_LIBRARY_ARCHITECTURE AND EXISTS /etc/debian_version AND NOT DEFINED CMAKE_INSTALL_LIBDIR)
  set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH "Object code libraries (lib/ARCHITECTURE on Debian)")
endif()
include(GNUInstallDirs)
# The modules, and the program that loads them (app/CMakeLists.txt).
set(KRAVALON_MODUL_SLOZKA ${CMAKE_INSTALL_LIBDIR}/kravalon)

# The programs' folder. Installed under /usr, as a distribution's package is, the game keeps its
# programs in /usr/games beside the system's other games; under any other prefix (/usr/local,
# ~/.local) in bin/, which is on the PATH. It is decided when installing, because the Debian
# package is made from the same build installed to /usr. Both folders lie one level below the
# prefix, so the paths from a program to its modules and shared files are the same.
if(CMAKE_INSTALL_BINDIR STREQUAL "bin")
  install(CODE [[
    string(REGEX REPLACE "/+$" "" kravalon_predpona "${CMAKE_INSTALL_PREFIX}")
    if(kravalon_predpona STREQUAL "/usr")
      set(KRAVALON_PROGRAMY games)
    else()
      set(KRAVALON_PROGRAMY bin)
    endif()
  ]])
else()
  install(CODE "set(KRAVALON_PROGRAMY \"${CMAKE_INSTALL_BINDIR}\")")
endif()
# A destination for install(): the folder above, resolved when installing.
set(KRAVALON_PROGRAMY "\${KRAVALON_PROGRAMY}")
