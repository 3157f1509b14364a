# Each component of tools/, bench/, fuzz/ and tests/ lives in a folder of its
# own with its own CMakeLists.txt; adding a folder is all it takes to build it.
function(varloms_add_subdirs parent)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${parent}
       ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/${child}/CMakeLists.txt)
      add_subdirectory(${parent}/${child})
    endif()
  endforeach()
endfunction()

# A GoogleTest executable for one subsystem, run by ctest as one test from a
# scratch directory of its own, so that tests that write files do not meet.
# The test knows where the build put the run directory, the tools and the
# sources, both as compile definitions and in its environment.
function(varloms_add_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE varloms_core GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE VARLOMS_RUN_DIR="${VARLOMS_RUN_DIR}"
    VARLOMS_TOOL_DIR="${VARLOMS_TOOL_DIR}" VARLOMS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set(work ${CMAKE_BINARY_DIR}/testwork/${name})
  file(MAKE_DIRECTORY ${work})
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${work})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600
    ENVIRONMENT "VARLOMS_RUN_DIR=${VARLOMS_RUN_DIR};VARLOMS_TOOL_DIR=${VARLOMS_TOOL_DIR};VARLOMS_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  # tests/CMakeLists.txt names the variables of the program's that no test may see.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT_MODIFICATION "${VARLOMS_TEST_ENVIRONMENT_CLEARED}")
endfunction()
