# Native build of the portable core: the code that needs no <windows.h>, with
# its unit tests under AddressSanitizer and UndefinedBehaviorSanitizer, and
# libFuzzer targets.

set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_options(${sanitizers})
add_link_options(${sanitizers})
include(cmake/VozoraWarnings.cmake)

list(TRANSFORM VOZORA_PORTABLE_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE portable_sources)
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

# The unit tests of the portable core, the same files the Windows build runs.
set(VOZORA_PORTABLE_TESTS
  tests/common/string_trim_test.cpp
  tests/common/string_trim_tokens_test.cpp
  tests/common/copies_test.cpp
  tests/common/number_conversion_test.cpp
  tests/files/match_criteria_test.cpp
  tests/files/parent_dir_test.cpp
  tests/engineering/point_test.cpp
  tests/engineering/stream_classification_test.cpp
  tests/engineering/slot_list_update_test.cpp
  tests/locations/application_number_test.cpp
  tests/process/command_line_test.cpp
  tests/suite/varedev_name_list_test.cpp
  tests/suite/varedev_text_lists_test.cpp
)
add_executable(test_core ${VOZORA_PORTABLE_TESTS})
target_link_libraries(test_core PRIVATE vozora_core vozora_warnings GTest::gtest_main)
add_test(NAME core COMMAND test_core)

# fuzz_<what> from fuzz/<what>.cpp; its test replays the seed corpus and
# every kept regression input once.
function(vozora_add_fuzzer what)
  add_executable(fuzz_${what} fuzz/${what}.cpp)
  target_compile_options(fuzz_${what} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${what} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${what} PRIVATE vozora_core_fuzz vozora_warnings)
  set(regressions ${PROJECT_SOURCE_DIR}/fuzz/regressions/${what})
  file(MAKE_DIRECTORY ${regressions})
  add_test(NAME fuzz_${what}_replay
           COMMAND fuzz_${what} -runs=0 ${PROJECT_SOURCE_DIR}/fuzz/corpus/${what} ${regressions})
endfunction()

vozora_add_fuzzer(trim)
vozora_add_fuzzer(convert)
vozora_add_fuzzer(match)
vozora_add_fuzzer(parent)
vozora_add_fuzzer(point)
