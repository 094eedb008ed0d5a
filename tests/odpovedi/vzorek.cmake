# The report on a small transcript: a whole answer line counts, a pane line that holds an
# answer's text does not, nor does the beginning of a conversation; answers missing fail it.
execute_process(COMMAND ${ODPOVEDI} ${VZOREK} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
set(chyby "")
if(NOT rc EQUAL 1)
  string(APPEND chyby "exit status ${rc}, not 1\n")
endif()
foreach(re "\nAnswers produced by a transcript: 1 of [0-9]+ \\(1 transcripts\\)\n$"
           "\n  brani salmo limonadu limonada=1: >> Vzal jsi limonádu\n"
           "\n  mluveni ch10: Rozhovor mezi Tebou a montérem:\n")
  if(NOT out MATCHES "${re}")
    string(APPEND chyby "no match for: ${re}\n")
  endif()
endforeach()
if(out MATCHES "bramborak bramborak=1")
  string(APPEND chyby "the produced answer is listed\n")
endif()
if(chyby)
  message(FATAL_ERROR "${chyby}--- output:\n${out}")
endif()
execute_process(COMMAND ${ODPOVEDI} ${VZOREK}.none RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "a missing transcript ends with ${rc}, not 2")
endif()
