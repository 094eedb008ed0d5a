# The program's own options: each case gives the arguments, the exit status, and what
# standard output and standard error must match (regular expressions over the whole output).
set(usage "Použití: kravalon \\[--text \\[--plain\\] \\[--zaznam SOUBOR\\]\\]\nKravalon 3, textová adventura v češtině[^\n]*\n.*kravalon-start.*  --text .*  --plain .*  --zaznam SOUBOR.*  --help .*  --version [^\n]*\n")
set(version "^Kravalon 3 ver\\. 3\\.1\\.3\n$")
set(failures 0)
execute_process(COMMAND mktemp -d OUTPUT_VARIABLE dir OUTPUT_STRIP_TRAILING_WHITESPACE)
function(case args status out_re err_re)
  string(REPLACE " " ";" args "${args}")
  # The game must not start: with input from /dev/null it would print its panes.
  # Run from an empty folder: whatever the case does, it finds no game folder to touch.
  execute_process(COMMAND ${KRAVALON} ${args} INPUT_FILE /dev/null OUTPUT_VARIABLE out
                  ERROR_VARIABLE err RESULT_VARIABLE rc WORKING_DIRECTORY ${dir})
  if(NOT rc STREQUAL status OR NOT out MATCHES "${out_re}" OR NOT err MATCHES "${err_re}")
    message(SEND_ERROR "kravalon ${args}: exit ${rc} (want ${status})\n--- stdout:\n${out}--- stderr:\n${err}")
    math(EXPR f "${failures} + 1")
    set(failures ${f} PARENT_SCOPE)
  endif()
endfunction()

case("--version" 0 "${version}" "^$")
case("--text --version" 0 "${version}" "^$")
case("--help" 0 "^${usage}$" "^$")
case("-h" 0 "^${usage}$" "^$")
case("--bogus" 2 "^$" "^kravalon: unknown option '--bogus'\n${usage}$")
case("-x --help" 2 "^$" "^kravalon: unknown option '-x'\n${usage}$")
case("--Text" 2 "^$" "^kravalon: unknown option '--Text'\n${usage}$")
case("--text --zaznam" 2 "^$" "^kravalon: --zaznam needs a file name\n${usage}$")
case("--text uvod" 2 "^$" "^kravalon: unexpected argument 'uvod'\n${usage}$")
file(REMOVE_RECURSE ${dir})
if(failures)
  message(FATAL_ERROR "${failures} option case(s) failed")
endif()
