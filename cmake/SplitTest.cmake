# Run once a Qt Test program is built: asks it for its test functions (-functions) and writes
# one ctest test a function, NAME.function, with the properties the build gave (PROPERTIES_FILE).
# -D PROGRAM=... -D NAME=... -D PROPERTIES_FILE=... -D OUT=... -D EXCEPT=functions left out
cmake_minimum_required(VERSION 3.25)
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          "${PROGRAM}" -functions
  OUTPUT_VARIABLE listed
  ERROR_VARIABLE errors
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${PROGRAM} -functions failed (${failed}): ${errors}")
endif()
file(READ "${PROPERTIES_FILE}" properties)
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listed}")
set(lines "")
foreach(function IN LISTS functions)
  string(REPLACE "()" "" function "${function}")
  if(function IN_LIST EXCEPT)
    continue()
  endif()
  string(APPEND lines "add_test([==[${NAME}.${function}]==] [==[${PROGRAM}]==] [==[${function}]==])\n"
    "set_tests_properties([==[${NAME}.${function}]==] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300 ${properties})\n")
endforeach()
if(NOT functions)
  message(FATAL_ERROR "${PROGRAM} lists no test functions")
endif()
file(WRITE "${OUT}" "${lines}")
