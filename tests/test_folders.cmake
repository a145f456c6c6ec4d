# The tests' folders and every source file of the test programs, relative to
# the project root (the check in cmake/VozoraSources.cmake holds each .cpp
# under tests/ to one list).

# The GoogleTest programs, test_<folder> for each folder of tests, each from
# its list VOZORA_<folder>_TEST_SOURCES; those among them that change the
# installation settings in the prefix's registry; and those that list the
# session's processes. The README's list of test folders is checked against
# VOZORA_TEST_FOLDERS.
set(VOZORA_TEST_FOLDERS common suite locations files process engineering reliability locale model)
set(VOZORA_SETTINGS_TEST_FOLDERS suite locations engineering reliability locale)
set(VOZORA_DISCOVERY_TEST_FOLDERS process reliability locale)
# The folder of the foreground tests, outside the list: they need a session
# on the display, and only the MinGW tree runs them.
set(VOZORA_FOREGROUND_TEST_FOLDER process_foreground)

set(VOZORA_common_TEST_SOURCES
  tests/common/copies_test.cpp
  tests/common/library_frame_test.cpp
  tests/common/number_conversion_test.cpp
  tests/common/path_join_test.cpp
  tests/common/path_limits_test.cpp
  tests/common/string_trim_test.cpp
  tests/common/string_trim_tokens_test.cpp
  tests/common/text_test.cpp
)
set(VOZORA_suite_TEST_SOURCES
  tests/suite/divo32_object_store_file_test.cpp
  tests/suite/divo32_object_store_test.cpp
  tests/suite/divo32_reference_lookup_test.cpp
  tests/suite/varedev_failed_allocations_test.cpp
  tests/suite/varedev_name_list_test.cpp
  tests/suite/varedev_text_lists_test.cpp
  tests/suite/vezuvo_test.cpp
  tests/suite/zavo32_test.cpp
)
set(VOZORA_locations_TEST_SOURCES
  tests/locations/application_number_test.cpp
  tests/locations/application_table_test.cpp
  tests/locations/install_directories_test.cpp
  tests/locations/reference_files_test.cpp
)
set(VOZORA_files_TEST_SOURCES
  tests/files/copy_tree_ex_test.cpp
  tests/files/copy_tree_test.cpp
  tests/files/create_dir_test.cpp
  tests/files/file_object_test.cpp
  tests/files/criteria_list_test.cpp
  tests/files/location_text_test.cpp
  tests/files/match_criteria_test.cpp
  tests/files/match_reading_test.cpp
  tests/files/parent_dir_test.cpp
  tests/files/parent_dir_shared_buffer_test.cpp
)
set(VOZORA_process_TEST_SOURCES
  tests/process/command_line_test.cpp
  tests/process/launch_store_bracket_test.cpp
  tests/process/launch_test.cpp
  tests/process/process_discovery_library_test.cpp
  tests/process/process_discovery_test.cpp
)
set(VOZORA_engineering_TEST_SOURCES
  tests/engineering/drawing_reference_test.cpp
  tests/engineering/point_test.cpp
  tests/engineering/point_text_test.cpp
  tests/engineering/slot_list_update_test.cpp
  tests/engineering/stream_classification_test.cpp
)
set(VOZORA_reliability_TEST_SOURCES
  tests/reliability/buffer_guards_test.cpp
  tests/reliability/leak_test.cpp
  tests/reliability/resource_counts.cpp
  tests/reliability/stress_test.cpp
  tests/reliability/tree_copy_faults_test.cpp
  tests/reliability/workload.cpp
)
set(VOZORA_locale_TEST_SOURCES
  tests/locale/host_locale_test.cpp
  tests/locale/number_locale_test.cpp
)
set(VOZORA_model_TEST_SOURCES
  tests/model/tree_copy_case.cpp
  tests/model/tree_copy_model.cpp
  tests/model/tree_copy_model_test.cpp
)
set(VOZORA_process_foreground_TEST_SOURCES
  tests/process_foreground/launch_foreground_test.cpp
)

# What the test programs share (tests/support), and the helper programs the
# process and foreground tests start.
set(VOZORA_TEST_SUPPORT_SOURCES
  tests/support/desktop_windows.cpp
  tests/support/directory_link.cpp
  tests/support/folder_creations.cpp
  tests/support/guarded_buffers.cpp
  tests/support/helper_processes.cpp
  tests/support/host_runtime.cpp
  tests/support/module_imports.cpp
  tests/support/stack_fill.cpp
  tests/support/temp_dir.cpp
  tests/support/tree_inspection.cpp
  tests/support/waiting_for.cpp
)
# Built into every program of a folder of tests: it ends a hung test, and
# the program's helpers with it.
set(VOZORA_TEST_WATCHDOG_SOURCES tests/support/test_watchdog.cpp)
set(VOZORA_PROCESS_HELPER_SOURCES tests/process_helper/main.cpp)
set(VOZORA_WINDOW_HELPER_SOURCES tests/window_helper/main.cpp)

# The Microsoft-ABI flavour's own test programs (tests/msvc), one list each.
set(VOZORA_MSVC_CALLER_SOURCES tests/msvc/caller.cpp)
set(VOZORA_MSVC_RUNTIME_PROBE_SOURCES tests/msvc/runtime/probe_dll.cpp)
set(VOZORA_MSVC_RUNTIME_TEST_SOURCES tests/msvc/runtime/runtime_test.cpp)
set(VOZORA_MSVC_THREAD_CALLS_SOURCES tests/msvc/thread_calls.cpp)

# The caller that the package_crash_backtrace test builds against the
# unpacked zip; tests/package/crash/CMakeLists.txt, a project of its own,
# names it too.
set(VOZORA_CRASH_CALLER_SOURCES tests/package/crash/crash.cpp)

# Every list above, for the check.
set(VOZORA_TEST_SOURCE_LISTS
  VOZORA_TEST_SUPPORT_SOURCES VOZORA_TEST_WATCHDOG_SOURCES VOZORA_PROCESS_HELPER_SOURCES VOZORA_WINDOW_HELPER_SOURCES
  VOZORA_MSVC_CALLER_SOURCES VOZORA_MSVC_RUNTIME_PROBE_SOURCES VOZORA_MSVC_RUNTIME_TEST_SOURCES
  VOZORA_MSVC_THREAD_CALLS_SOURCES VOZORA_CRASH_CALLER_SOURCES)
foreach(folder IN LISTS VOZORA_TEST_FOLDERS VOZORA_FOREGROUND_TEST_FOLDER)
  list(APPEND VOZORA_TEST_SOURCE_LISTS VOZORA_${folder}_TEST_SOURCES)
endforeach()
