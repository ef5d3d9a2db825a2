# Helpers shared by every folder's CMakeLists.

# A test program's files compile in batches: a batch parses the test headers
# and instantiates gtest's templates once for all its files. Sixteen files
# took a third of the time they took one by one, thirty-two a seventh less
# again. Each test file keeps its helpers and cases in a namespace named after
# the file (nFoo_U_test), so that the anonymous namespaces of the files of a
# batch do not meet.
set(TAVIREL_TEST_UNITY_BATCH 32 CACHE STRING "Test files per batch of a test program (1: one by one)")

# The libraries' units: TAVIREL_UNITY_BATCH per batch (CMakeLists.txt).
set(TAVIREL_UNITY_BATCH 16 CACHE STRING "Units per batch of a batched target")

# tavirel_test_compile(TARGET)
# A test program is glue over the libraries it tests: its own sources are
# compiled with light optimisation and line tables only (the libraries keep
# the build type's flags), over one precompiled header of what nearly every
# test includes. Half the build's time went into test sources before.
# The header is the same for every program: the first program to ask for it
# builds it (framework_tests) and the others reuse that one.
function(tavirel_test_compile target)
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${target} PRIVATE -Og -g1)
  endif()
  get_property(owner GLOBAL PROPERTY TAVIREL_TEST_PCH)
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
    return()
  endif()
  set_property(GLOBAL PROPERTY TAVIREL_TEST_PCH ${target})
  target_precompile_headers(${target} PRIVATE
    <gtest/gtest.h> <gmock/gmock.h> <string> <vector> <map> <memory> <functional>
    "${PROJECT_SOURCE_DIR}/platform/framework/testsupport/nTesteModulo_U.h"
    "${PROJECT_SOURCE_DIR}/platform/framework/testsupport/nBancoTeste_U.h"
    "${PROJECT_SOURCE_DIR}/platform/framework/sql/nUtilSQL_U.h"
    "${PROJECT_SOURCE_DIR}/platform/framework/modules/nContextoHost_U.h"
    "${PROJECT_SOURCE_DIR}/platform/framework/datasets/nClientDataSet_U.h")
endfunction()

# tavirel_test(NAME SOURCES sources... LIBS libs... [CASE_WEIGHT w])
# One test program per folder; every test runs against its own database files.
# ctest runs a program's cases in a few processes, each a share of them
# ("<program>:<i>/<N>", label <program>): after the program links,
# cmake/TavirelShards.cmake lists its cases and picks N (the rule is there).
# A case keeps its own database and fixture inside the shared process; a
# failing one is named, with its engine, in the shard's output
# (ctest --output-on-failure). One case by hand:
#   build/bin/<program> --gtest_filter='Motores/Suite.Case/Firebird'
# or one suite through ctest: GTEST_FILTER='*Suite*' ctest -L <program>
function(tavirel_test name)
  cmake_parse_arguments(T "" "CASE_WEIGHT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SOURCES)
    return()  # a folder without tests yet
  endif()
  add_executable(${name} ${T_SOURCES})
  if(TAVIREL_TEST_UNITY_BATCH GREATER 1)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                          UNITY_BUILD_BATCH_SIZE ${TAVIREL_TEST_UNITY_BATCH})
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} tavirel_testsupport GTest::gtest GTest::gmock)
  tavirel_test_compile(${name})
  set(shards ${CMAKE_CURRENT_BINARY_DIR}/${name}_shards.cmake)
  # A change of the rule relinks the programs, which writes their entries again.
  set(regra ${PROJECT_SOURCE_DIR}/cmake/TavirelShards.cmake)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${regra})
  file(MD5 ${regra} versao)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DNAME=${name} -DOUT=${shards} -DRULE=${versao}
            -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR} -DTIMEOUT=900 -DCASE_WEIGHT=${T_CASE_WEIGHT}
            "-DENVIRONMENT=TAVIREL_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
            -P ${regra}
    BYPRODUCTS ${shards}
    VERBATIM)
  # Before the first build the program has no entries but one that says so.
  set(include ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(WRITE ${include}
    "if(EXISTS [=[${shards}]=])\n"
    "  include([=[${shards}]=])\n"
    "else()\n"
    "  add_test([=[${name}_NOT_BUILT]=] [=[${name}_NOT_BUILT]=])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()

# tavirel_schema(TARGET folder files...)
# Embeds the table declaration files (*.tbl) of a folder into TARGET: the build
# turns each into a source that registers its text with the data dictionary.
# A folder's generated sources compile together, as one batch (UNITY_GROUP):
# each is a few lines over one header, and compiling them one by one cost
# more than their text.
function(tavirel_schema target owner)
  string(MAKE_C_IDENTIFIER "declaracoes_${owner}" grupo)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  foreach(file ${ARGN})
    get_filename_component(abs ${file} ABSOLUTE)
    get_filename_component(stem ${file} NAME_WE)
    string(MAKE_C_IDENTIFIER "${owner}_${stem}" ident)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/schema_${ident}.cpp)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DIN=${abs} -DOUT=${out} -DOWNER=${owner} -DIDENT=${ident}
              -P ${PROJECT_SOURCE_DIR}/cmake/EmbedSchema.cmake
      DEPENDS ${abs} ${PROJECT_SOURCE_DIR}/cmake/EmbedSchema.cmake
      COMMENT "Embedding table declarations ${owner}/${stem}")
    target_sources(${target} PRIVATE ${out})
    set_source_files_properties(${out} PROPERTIES UNITY_GROUP ${grupo})
  endforeach()
endfunction()

# tavirel_unity_groups(LIBRARY folder sources...)
# A library's units compile in batches of TAVIREL_UNITY_BATCH units of one
# subsystem folder (UNITY_GROUP "<folder>_<n>"): a unit added to a folder
# changes the batches of that folder only, so the helpers of units of two
# folders never meet in a batch.
function(tavirel_unity_groups library folder)
  set_property(TARGET ${library} PROPERTY TAVIREL_GROUPED ON)
  string(MAKE_C_IDENTIFIER "${folder}" id)
  set(count 0)
  foreach(src ${ARGN})
    math(EXPR chunk "${count} / ${TAVIREL_UNITY_BATCH}")
    math(EXPR count "${count} + 1")
    set_source_files_properties(${src} PROPERTIES UNITY_GROUP ${id}_${chunk})
  endforeach()
endfunction()

# tavirel_subsystem(LIBRARY folder)
# A subsystem folder of a plug-in library: its units (*.cpp, also in
# subfolders) go into LIBRARY, its table declarations (schema/*.tbl) are
# embedded with the folder as owner, and its *_test.cpp form one test program.
function(tavirel_subsystem library folder)
  set(dir ${PROJECT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  if(sources)
    target_sources(${library} PRIVATE ${sources})
    tavirel_unity_groups(${library} ${folder} ${sources})
  endif()
  file(GLOB_RECURSE tables CONFIGURE_DEPENDS ${dir}/schema/*.tbl)
  if(tables)
    tavirel_schema(${library} ${folder} ${tables})
  endif()
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  string(MAKE_C_IDENTIFIER "${folder}" ident)
  tavirel_test(${ident}_tests SOURCES ${tests} LIBS ${library} tavirel_framework)
endfunction()
