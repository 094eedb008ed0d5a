# Installation folders. On Debian the library folder is the architecture's one whatever the
# prefix, as it is for /usr: the package is made from a build for /usr/local and installs to
# /usr, and CPack gives a package with a library directly under /usr/lib maintainer scripts
# that run ldconfig, which the window module (opened by the program itself) does not need.
# Set once, so that a folder chosen later on the command line stays.
if(CMAKE_LIBRARY_ARCHITECTURE AND EXISTS /etc/debian_version AND NOT KRAVALON_LIBDIR_ZVOLEN)
  if(NOT DEFINED CMAKE_INSTALL_LIBDIR OR CMAKE_INSTALL_LIBDIR STREQUAL "lib")
    set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH "Object code libraries (LIBDIR)" FORCE)
  endif()
  set(KRAVALON_LIBDIR_ZVOLEN ON CACHE INTERNAL "")
endif()
include(GNUInstallDirs)
