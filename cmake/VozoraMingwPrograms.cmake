# The programs that both MinGW-built trees make against their vozora_dll:
# the probe, the test programs (tests/CMakeLists.txt) and the benchmarks.
add_subdirectory(tools)
if(BUILD_TESTING OR VOZORA_BUILD_BENCH)
  add_subdirectory(tests/support)
endif()
if(BUILD_TESTING)
  add_subdirectory(tests)
endif()
if(VOZORA_BUILD_BENCH)
  add_subdirectory(bench)
endif()
