# Installation folders. On Debian the library folder is the architecture's one whatever the
# prefix, as it is for /usr: the package is made from a build for /usr/local and installs to
# /usr, and CPack gives a package with a library directly under /usr/lib maintainer scripts
# that run ldconfig, which the window module (opened by the program itself) does not need.
# Only a default: a folder given on the command line (-DCMAKE_INSTALL_LIBDIR=...) stays.
if(CMAKE_LIBRARY_ARCHITECTURE AND EXISTS /etc/debian_version AND NOT DEFINED CMAKE_INSTALL_LIBDIR)
  set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH "Object code libraries (lib/ARCHITECTURE on Debian)")
endif()
include(GNUInstallDirs)
