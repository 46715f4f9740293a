# Registers ctest tests per gtest suite of a test program, which runs each test of the suite in a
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
    set(count "${CMAKE_MATCH_2}")
    # A suite of 12 tests or more is spread over entries of at most 8 ("Suite#I"), so that a slow one
    # does not run long after the rest have finished; the larger entries are started first.
    set(shards 1)
    if(count GREATER_EQUAL 12)
      math(EXPR shards "(${count} + 7) / 8")
    endif()
    math(EXPR per "(${count} + ${shards} - 1) / ${shards}")
    # Each test has the five minutes ctest gave it when it ran alone.
    math(EXPR timeout "${per} * 300 + 60")
    math(EXPR last "${shards} - 1")
    foreach(shard RANGE ${last})
      if(shards EQUAL 1)
        set(name "${suite}")
        set(args "")
      else()
        set(name "${suite}#${shard}")
        set(args " --shard=${shard}/${shards}")
      endif()
      string(APPEND script "add_test([=[${name}]=] [=[${PROGRAM}]=] --each-in-child${args} [=[--gtest_filter=${suite}.*]=])\n"
             "set_tests_properties([=[${name}]=] PROPERTIES TIMEOUT ${timeout} COST ${per}"
             " ENVIRONMENT [=[SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy]=])\n")
    endforeach()
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${script}")
