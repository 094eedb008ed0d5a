# Runs one transcript (IN, OUT) or, with REGENERATE, rewrites every .out in DIR.
# Each run plays in a working folder of its own that links SOURCE's data/ and napoveda.hlp
# and starts with an empty save/, so a transcript that saves never reaches the checkout's
# slot, where a player's game may be.
function(run_one in out_var)
  if(DEFINED ENV{TMPDIR})
    set(tmp "$ENV{TMPDIR}")
  else()
    set(tmp /tmp)
  endif()
  execute_process(COMMAND mktemp -d ${tmp}/kravalon-e2e-XXXXXX OUTPUT_VARIABLE dir
                  RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot make a working folder in ${tmp}")
  endif()
  file(CREATE_LINK ${SOURCE}/data ${dir}/data SYMBOLIC)
  file(CREATE_LINK ${SOURCE}/napoveda.hlp ${dir}/napoveda.hlp SYMBOLIC)
  file(MAKE_DIRECTORY ${dir}/save)
  execute_process(COMMAND ${KRAVALON} --text INPUT_FILE ${in} OUTPUT_VARIABLE output
                  RESULT_VARIABLE rc WORKING_DIRECTORY ${dir})
  file(REMOVE_RECURSE ${dir})  # removes the links, not what they point to
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kravalon exited with ${rc} on ${in}")
  endif()
  set(${out_var} "${output}" PARENT_SCOPE)
endfunction()

if(REGENERATE)
  file(GLOB ins ${DIR}/*.in)
  foreach(in ${ins})
    get_filename_component(name ${in} NAME_WE)
    run_one(${in} output)
    file(WRITE ${DIR}/${name}.out "${output}")
    message(STATUS "rewrote ${name}.out")
  endforeach()
else()
  run_one(${IN} output)
  file(READ ${OUT} expected)
  if(NOT output STREQUAL expected)
    file(WRITE ${OUT}.actual "${output}")
    execute_process(COMMAND diff -u ${OUT} ${OUT}.actual)
    message(FATAL_ERROR "output differs from ${OUT} (actual output in ${OUT}.actual)")
  endif()
endif()
