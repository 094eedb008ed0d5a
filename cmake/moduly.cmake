# The modules that the programs open with dlopen only when they need them (the window's
# kravalon, the terminal's kravalon-moduly). Each is made in the folder of its sources by
# kravalon_modul(); app/CMakeLists.txt then hands their file names to the program and builds
# them with it.

# kravalon_modul(TARGET DEFINE SOURCE...): a module built beside the program and installed in
# the module folder (KRAVALON_MODUL_SLOZKA, cmake/dirs.cmake); the program learns its file
# name as DEFINE.
function(kravalon_modul cil define)
  add_library(${cil} MODULE ${ARGN})
  target_include_directories(${cil} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(${cil} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  # Every reference of the module bound as it loads, so that one that cannot be met is a module
  # that does not load (the program loads it lazily, app/main.cpp).
  target_link_options(${cil} PRIVATE -Wl,-z,now)
  install(TARGETS ${cil} LIBRARY DESTINATION ${KRAVALON_MODUL_SLOZKA})
  set_property(GLOBAL APPEND PROPERTY KRAVALON_MODULY "${cil}=${define}")
endfunction()

# The terminal's modules and the benchmarks find their libraries through pkg-config.
if(NOT EMSCRIPTEN)
  find_package(PkgConfig REQUIRED)
endif()
