# Registers one ctest test per gtest suite of a test program, which runs each test of the suite in a
# process of its own (tests/main/TestMain.cpp). Run after each link:
#   cmake -DPROGRAM=<test program> -DOUTPUT=<file ctest includes> -P RegisterSuites.cmake
execute_process(COMMAND "${PROGRAM}" --list-suites OUTPUT_VARIABLE listing RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --list-suites failed: ${rc}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+) ([0-9]+)$")
    set(suite "${CMAKE_MATCH_1}")
    # Each test has the five minutes ctest gave it when it ran alone.
    math(EXPR timeout "${CMAKE_MATCH_2} * 300 + 60")
    string(APPEND script "add_test([=[${suite}]=] [=[${PROGRAM}]=] --each-in-child [=[--gtest_filter=${suite}.*]=])\n"
           "set_tests_properties([=[${suite}]=] PROPERTIES TIMEOUT ${timeout}"
           " ENVIRONMENT [=[SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy]=])\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${script}")
