# Native build of the pure core: the code that needs no <windows.h>, with its
# unit tests under AddressSanitizer and UndefinedBehaviorSanitizer, and
# libFuzzer targets.

set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_options(-Wall -Wextra ${sanitizers})
add_link_options(${sanitizers})

# The portable parts of the library and of the suite stand-ins they call.
set(VOZORA_PURE_SOURCES
  src/common/text.cpp
  src/common/path_join.cpp
  src/common/string_trim.cpp
  src/common/copies.cpp
  src/common/number_conversion.cpp
  src/common/library_assignments.cpp
  src/files/match_criteria.cpp
  src/files/criteria_list.cpp
  src/files/parent_dir.cpp
  src/engineering/point.cpp
  src/engineering/point_text.cpp
  src/engineering/stream_tables.cpp
  src/engineering/stream_classification.cpp
  src/engineering/slot_list_update.cpp
  src/engineering/file_name_part.cpp
  src/locations/application_table.cpp
  src/locations/application_number.cpp
  suite/zavo32/strings.cpp
  suite/varedev/text_lists.cpp
  suite/varedev/name_list.cpp
)
add_library(vozora_core STATIC ${VOZORA_PURE_SOURCES})
target_include_directories(vozora_core PUBLIC include src/common ${PROJECT_SOURCE_DIR})

# The same sources with libFuzzer's coverage instrumentation, so that the
# fuzzers are guided by the paths taken in the library and not only in
# their own checks.
add_library(vozora_core_fuzz STATIC ${VOZORA_PURE_SOURCES})
target_include_directories(vozora_core_fuzz PUBLIC include src/common ${PROJECT_SOURCE_DIR})
target_compile_options(vozora_core_fuzz PRIVATE -fsanitize=fuzzer-no-link)

enable_testing()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# The unit tests of the pure core, the same files the Windows build runs.
set(VOZORA_PURE_TESTS
  tests/common/trim_test.cpp
  tests/common/tokens_test.cpp
  tests/common/copies_test.cpp
  tests/common/number_conversion_test.cpp
  tests/files/match_criteria_test.cpp
  tests/files/parent_dir_test.cpp
  tests/engineering/point_test.cpp
  tests/engineering/app_sim_utils_test.cpp
  tests/engineering/lists_lib_test.cpp
  tests/locations/application_number_test.cpp
  tests/suite/varedev_test.cpp
  tests/suite/varedev_lists_test.cpp
)
add_executable(test_core ${VOZORA_PURE_TESTS})
target_link_libraries(test_core PRIVATE vozora_core GTest::gtest_main)
add_test(NAME core COMMAND test_core)

# fuzz_<what> from fuzz/<what>.cpp; its test replays the seed corpus and
# every kept regression input once.
function(vozora_add_fuzzer what)
  add_executable(fuzz_${what} fuzz/${what}.cpp)
  target_compile_options(fuzz_${what} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${what} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${what} PRIVATE vozora_core_fuzz)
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
