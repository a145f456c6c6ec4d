# The MinGW tree: the GNU-ABI vozora.dll on msvcrt, the suite stand-ins it
# calls, the probe, the examples, the test programs and their tests, the
# benchmarks, and the zips.
add_subdirectory(suite)
add_subdirectory(src)
target_link_libraries(vozora_dll INTERFACE vozora)
# The probe, the test programs and the benchmarks.
include(cmake/VozoraMingwPrograms.cmake)
add_subdirectory(examples)
if(BUILD_TESTING)
  add_subdirectory(tests/mingw)
endif()
include(cmake/VozoraPackaging.cmake)
