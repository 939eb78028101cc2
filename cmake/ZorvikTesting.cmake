# A cross-build has no GoogleTest for its target: it builds it from the
# source Debian ships.
set(ZORVIK_GTEST_SOURCE "" CACHE PATH "GoogleTest's source, built with the tests")
if(ZORVIK_GTEST_SOURCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(${ZORVIK_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# zorvik_add_gtest(NAME source... LIBS lib...): a GoogleTest executable whose
# cases CTest lists one by one.
function(zorvik_add_gtest name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main zorvik_warnings)
  if(CMAKE_CROSSCOMPILING)
    # Run whole, through CMAKE_CROSSCOMPILING_EMULATOR (Wine).
    add_test(NAME ${name} COMMAND ${name})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30)
  endif()
endfunction()

# zorvik_add_qttest(NAME source... LIBS lib...): a Qt Test executable run
# headless, with a larger offscreen screen and a bound on modal waits.
function(zorvik_add_qttest name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test zorvik_warnings)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/windows/common/tests)
  add_test(NAME ${name} COMMAND ${name})
  set(runtime ${CMAKE_CURRENT_BINARY_DIR}/${name}-runtime)
  file(MAKE_DIRECTORY ${runtime})
  file(CHMOD ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set_tests_properties(${name} PROPERTIES
    TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/windows/common/tests/offscreen.json;XDG_RUNTIME_DIR=${runtime};QTEST_FUNCTION_TIMEOUT=30000")
endfunction()
