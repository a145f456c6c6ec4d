# The Microsoft-ABI tree: the project's own start-up and allocation code
# (there is no C++ standard library for this target here), the
# Microsoft-ABI vozora.dll on the Universal CRT, the examples, the tests of
# this flavour, and the zips. The suite stand-ins, the probe, the GoogleTest
# programs and the benchmarks need the C++ standard library; they come from
# the MinGW side beside this tree (cmake/VozoraMingwSideProject.cmake).
add_subdirectory(runtime/msvc)
# Every module of this tree takes its start-up and allocation code there.
link_libraries($<BUILD_INTERFACE:vozora_msvc_runtime>)
include(cmake/VozoraMingwSideProject.cmake)
add_subdirectory(src)
target_link_libraries(vozora_dll INTERFACE vozora)
add_subdirectory(examples)
if(BUILD_TESTING)
  add_subdirectory(tests/msvc)
endif()
include(cmake/VozoraPackaging.cmake)
