# The native host tree: the portable core (the code that needs no
# <windows.h>), its unit tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and libFuzzer targets.

set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_options(${sanitizers})
add_link_options(${sanitizers})
include(cmake/VozoraWarnings.cmake)

vozora_sources(portable_sources VOZORA_PORTABLE_SOURCES)
add_library(vozora_core STATIC ${portable_sources})
target_include_directories(vozora_core PUBLIC include ${PROJECT_SOURCE_DIR})
target_link_libraries(vozora_core PRIVATE vozora_strict_warnings)

# The same sources with libFuzzer's coverage instrumentation, so that the
# fuzzers are guided by the paths taken in the library and not only in
# their own checks.
add_library(vozora_core_fuzz STATIC ${portable_sources})
target_include_directories(vozora_core_fuzz PUBLIC include ${PROJECT_SOURCE_DIR})
target_compile_options(vozora_core_fuzz PRIVATE -fsanitize=fuzzer-no-link)
target_link_libraries(vozora_core_fuzz PRIVATE vozora_strict_warnings)

# The unit tests of the portable core, the same files the Windows build runs,
# with the portable part of the tests' support: guarded and fenced buffers.
vozora_sources(portable_tests VOZORA_PORTABLE_TESTS)
add_executable(test_core ${portable_tests} ${PROJECT_SOURCE_DIR}/tests/support/guarded_buffers.cpp
                         ${PROJECT_SOURCE_DIR}/tests/support/fake_file_system.cpp)
target_link_libraries(test_core PRIVATE vozora_core vozora_warnings GTest::gtest_main)
add_test(NAME core COMMAND test_core)

# fuzz_<what> from each fuzz/<what>.cpp of VOZORA_FUZZ_SOURCES; its test
# replays the seed corpus and every kept regression input once.
foreach(source IN LISTS VOZORA_FUZZ_SOURCES)
  get_filename_component(what ${source} NAME_WE)
  add_executable(fuzz_${what} ${PROJECT_SOURCE_DIR}/${source})
  target_compile_options(fuzz_${what} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${what} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${what} PRIVATE vozora_core_fuzz vozora_warnings)
  set(regressions ${PROJECT_SOURCE_DIR}/fuzz/regressions/${what})
  file(MAKE_DIRECTORY ${regressions})
  if(what STREQUAL "walk")
    # The walk asks a file system in memory.
    target_sources(fuzz_${what} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/fake_file_system.cpp)
  endif()
  add_test(NAME fuzz_${what}_replay
           COMMAND fuzz_${what} -runs=0 ${PROJECT_SOURCE_DIR}/fuzz/corpus/${what} ${regressions})
endforeach()

# The benchmark reports of scripts/bench.sh (scripts/lib), each on a small
# canned raw output against its expected table and targets
# (tests/bench_reports).
foreach(report today ratio_rows growth_rows growth plot)
  add_test(NAME bench_report_${report}
           COMMAND ${PROJECT_SOURCE_DIR}/tests/bench_reports/check_report.sh ${report} ${PROJECT_SOURCE_DIR}
                   ${PROJECT_BINARY_DIR}/bench_reports)
endforeach()

# The versions that builds name and the releases that scripts/release.sh
# cuts, in a scratch repository (tests/release).
add_test(NAME release_versions
         COMMAND ${PROJECT_SOURCE_DIR}/tests/release/release_versions_test.sh ${PROJECT_SOURCE_DIR}
                 ${PROJECT_BINARY_DIR}/release-versions-test)
