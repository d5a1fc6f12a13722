# The include check on the small tree beside this file, whose faults are known: it must fail and
# name exactly these files, lines and includes (a floor's own headers, those of the floors below
# it, system headers, headers without a folder, comments and the programs built on their own in a
# subfolder pass).
cmake_minimum_required(VERSION 3.25)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DORLAVI_SOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}/tree
          -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckIncludes.cmake
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
set(expected
  "dictionary/Letters.h:2 inclut \"search/AnagramSearch.h\" : dictionary/ ne peut utiliser aucun autre étage"
  "search/Probe.h:3 inclut \"app/MainWindow.h\" : search/ ne peut utiliser que dictionary/"
  "search/Probe.h:4 inclut \"board/Board.h\" : search/ ne peut utiliser que dictionary/"
  "search/Probe.h:6 inclut \"cli/Commands.h\" : search/ ne peut utiliser que dictionary/")
string(REGEX MATCHALL "[A-Za-z/-]+\\.h:[0-9]+ inclut [^\n]*" faults "${output}")
if(status EQUAL 0 OR NOT faults STREQUAL expected)
  list(JOIN expected "\n" expected_text)
  message(FATAL_ERROR "Attendu (échec avec ces lignes) :\n${expected_text}\nObtenu (statut ${status}) :\n${output}")
endif()
