# The MinGW tree: the GNU-ABI vozora.dll on msvcrt, the suite stand-ins it
# calls, the probe, the examples, the test programs and their tests, the
# benchmarks, and the zips.
add_subdirectory(suite)
add_subdirectory(src)
target_link_libraries(vozora_dll INTERFACE vozora)
add_subdirectory(tools)
add_subdirectory(examples)
if(BUILD_TESTING OR VOZORA_BUILD_BENCH)
  add_subdirectory(tests/support)
endif()
if(BUILD_TESTING)
  add_subdirectory(tests)
  add_subdirectory(tests/mingw)
endif()
if(VOZORA_BUILD_BENCH)
  add_subdirectory(bench)
endif()
include(cmake/VozoraPackaging.cmake)
