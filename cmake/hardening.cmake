# Debian's hardening flags, as dpkg-buildflags gives them (every hardening feature unless
# DEB_BUILD_MAINT_OPTIONS says otherwise): the fortified C library functions, the stack
# protector, format checks, and a program and modules whose relocations are resolved at load and
# then made read-only. The build type keeps its own optimisation and debug information. Left
# out where dpkg-buildflags is missing, in a debug build (fortifying needs optimising), and
# where asked (-DKRAVALON_HARDENING=OFF: the sanitizer and fuzz builds, whose checks the
# fortified functions would bypass).
option(KRAVALON_HARDENING "Build with the distribution's hardening flags (dpkg-buildflags)" ON)
find_program(KRAVALON_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(KRAVALON_DPKG_BUILDFLAGS)
if(KRAVALON_HARDENING AND KRAVALON_DPKG_BUILDFLAGS AND NOT EMSCRIPTEN)
  if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
    set(volby "$ENV{DEB_BUILD_MAINT_OPTIONS}")
  else()
    set(volby hardening=+all)
  endif()
  foreach(druh CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${volby}
                            ${KRAVALON_DPKG_BUILDFLAGS} --get ${druh}
                    OUTPUT_VARIABLE priznaky OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(WARNING "dpkg-buildflags --get ${druh} failed; building without its hardening flags")
      continue()
    endif()
    separate_arguments(priznaky UNIX_COMMAND "${priznaky}")
    # Optimisation, debug information and the source folder's name are the build type's own.
    list(FILTER priznaky EXCLUDE REGEX "^(-O[0-9sg]?|-g[0-9]?|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
    foreach(p IN LISTS priznaky)
      if(druh STREQUAL LDFLAGS)
        add_link_options(${p})
      elseif(p MATCHES "^-D_FORTIFY_SOURCE")
        add_compile_options($<$<NOT:$<CONFIG:Debug>>:${p}>)
      else()
        add_compile_options(${p})
      endif()
    endforeach()
  endforeach()
endif()
