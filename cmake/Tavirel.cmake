# Helpers shared by every folder's CMakeLists.

include(GoogleTest)

# tavirel_test_compile(TARGET)
# A test program is glue over the libraries it tests: its own sources are
# compiled with light optimisation and line tables only (the libraries keep
# the build type's flags), over one precompiled header of what nearly every
# test includes. Half the build's time went into test sources before.
function(tavirel_test_compile target)
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${target} PRIVATE -Og -g1)
  endif()
  target_precompile_headers(${target} PRIVATE
    <gtest/gtest.h> <gmock/gmock.h> <string> <vector> <map> <memory> <functional>
    "${PROJECT_SOURCE_DIR}/platform/framework/testsupport/nTesteModulo_U.h"
    "${PROJECT_SOURCE_DIR}/platform/framework/testsupport/nBancoTeste_U.h"
    "${PROJECT_SOURCE_DIR}/platform/framework/sql/nUtilSQL_U.h"
    "${PROJECT_SOURCE_DIR}/platform/framework/modules/nContextoHost_U.h"
    "${PROJECT_SOURCE_DIR}/platform/framework/datasets/nClientDataSet_U.h")
endfunction()

# tavirel_test(NAME sources... LIBS libs...)
# One test program per folder; every test runs against its own database files.
function(tavirel_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SOURCES)
    return()  # a folder without tests yet
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} tavirel_testsupport GTest::gtest GTest::gmock)
  tavirel_test_compile(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "TAVIREL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# tavirel_schema(TARGET folder files...)
# Embeds the table declaration files (*.tbl) of a folder into TARGET: the build
# turns each into a source that registers its text with the data dictionary.
function(tavirel_schema target owner)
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
  endif()
  file(GLOB_RECURSE tables CONFIGURE_DEPENDS ${dir}/schema/*.tbl)
  if(tables)
    tavirel_schema(${library} ${folder} ${tables})
  endif()
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  string(MAKE_C_IDENTIFIER "${folder}" ident)
  tavirel_test(${ident}_tests SOURCES ${tests} LIBS ${library} tavirel_framework)
endfunction()
