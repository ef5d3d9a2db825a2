# Run after a test program links (tavirel_test in Tavirel.cmake): lists its
# cases and writes the ctest entries that run them, a share each, in a few
# processes ("shards") instead of one process per case.
#
#   cmake -DPROGRAM=... -DNAME=... -DOUT=... -DENVIRONMENT=... -DWORKDIR=...
#         -DTIMEOUT=... -P TavirelShards.cmake
#
# The shard rule: a case on a database (its name ends in /Firebird or
# /PostgreSQL: it copies the demo template or makes a database) weighs 10, any
# other case 1, unless the program gives CASE_WEIGHT (tavirel_test's
# argument): then every case weighs that (the host's tests each run the whole
# host, plug-ins loaded, on a demo copy). A program gets one shard per 500 of
# weight (about 50 database cases, 10 to 30 seconds on a core), at most 15,
# and the count is made odd: gtest gives shard i of N the cases i, i+N, ... in
# list order, and lists the Firebird and PostgreSQL runs of a case side by
# side, so an even N would put each engine on its own shards. The entries are
# named
# "<program>:<i>/<N>", take the program's name as their label and run
#   GTEST_TOTAL_SHARDS=N GTEST_SHARD_INDEX=i-1 <program>
# One case by hand:  build/bin/<program> --gtest_filter='Suite.Case'
# (a module case: 'Motores/Suite.Case/Firebird'); GTEST_FILTER=... in ctest's
# environment narrows every shard the same way.

foreach(var PROGRAM NAME OUT TIMEOUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "TavirelShards.cmake: ${var} not given")
  endif()
endforeach()

execute_process(
  COMMAND "${PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKDIR}"
  TIMEOUT 60
  OUTPUT_VARIABLE lista
  ERROR_VARIABLE erros
  RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${resultado}):\n${lista}\n${erros}")
endif()

# Suites start at the line's first column, cases are indented by two.
string(REPLACE ";" "," lista "${lista}")
string(REPLACE "\n" ";" linhas "${lista}")
set(casos 0)
set(peso 0)
foreach(linha IN LISTS linhas)
  if(linha MATCHES "^  [^ ]")
    math(EXPR casos "${casos} + 1")
    if(CASE_WEIGHT)
      math(EXPR peso "${peso} + ${CASE_WEIGHT}")
    elseif(linha MATCHES "^  [^ #]*/(Firebird|PostgreSQL)( |$)")
      math(EXPR peso "${peso} + 10")
    else()
      math(EXPR peso "${peso} + 1")
    endif()
  endif()
endforeach()

math(EXPR shards "(${peso} + 499) / 500")
if(shards GREATER 15)
  set(shards 15)
endif()
if(shards GREATER 1)
  math(EXPR par "${shards} % 2")
  if(par EQUAL 0)
    math(EXPR shards "${shards} + 1")
  endif()
endif()
if(shards GREATER casos)
  set(shards ${casos})
endif()
if(shards LESS 1)
  set(shards 1)
endif()

# ctest starts the heaviest shards first on its first run (later runs go by
# the times measured).
math(EXPR custo "${peso} / ${shards}")
set(script "# Made by cmake/TavirelShards.cmake from ${NAME} --gtest_list_tests: ${casos} cases, weight ${peso}.\n")
foreach(i RANGE 1 ${shards})
  math(EXPR indice "${i} - 1")
  set(teste "${NAME}:${i}/${shards}")
  string(APPEND script
    "add_test([=[${teste}]=] [=[${PROGRAM}]=])\n"
    "set_tests_properties([=[${teste}]=] PROPERTIES"
    " ENVIRONMENT [=[${ENVIRONMENT};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${indice}]=]"
    " WORKING_DIRECTORY [=[${WORKDIR}]=] TIMEOUT ${TIMEOUT} COST ${custo} LABELS [=[${NAME}]=])\n")
endforeach()
file(WRITE "${OUT}" "${script}")
