find_package(GTest REQUIRED)
include(GoogleTest)

# zorvik_add_gtest(NAME source... LIBS lib...): a GoogleTest executable whose
# cases CTest lists one by one.
function(zorvik_add_gtest name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main zorvik_warnings)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30)
endfunction()
