# The tests' folders, and the source files of the programs that the tests
# share, relative to the project root (the check in cmake/VozoraSources.cmake
# holds each .cpp under tests/ to one list).

# The GoogleTest programs, test_<folder> for each folder of tests, each from
# the tests under tests/<folder>/ that the units covered name, and those that
# the folder's CMakeLists.txt names (cmake/VozoraUnits.cmake); those among
# them that change the installation settings in the prefix's registry; and
# those that list the session's processes. The list of test folders in
# docs/testing.md is checked against VOZORA_TEST_FOLDERS
# (cmake/VozoraDocumentChecks.cmake).
set(VOZORA_TEST_FOLDERS common suite locations files process engineering reliability locale model code_pages)
set(VOZORA_SETTINGS_TEST_FOLDERS suite locations engineering reliability locale code_pages)
set(VOZORA_DISCOVERY_TEST_FOLDERS process reliability locale)
# The folder of the foreground tests, outside the list: they need a session
# on the display, and only the MinGW tree runs them.
set(VOZORA_FOREGROUND_TEST_FOLDER process_foreground)

# What the test programs share (tests/support), and the helper programs the
# process and foreground tests start.
set(VOZORA_TEST_SUPPORT_SOURCES
  tests/support/desktop_windows.cpp
  tests/support/directory_link.cpp
  tests/support/fake_file_system.cpp
  tests/support/folder_creations.cpp
  tests/support/guarded_buffers.cpp
  tests/support/helper_processes.cpp
  tests/support/host_runtime.cpp
  tests/support/library_module.cpp
  tests/support/module_imports.cpp
  tests/support/stack_fill.cpp
  tests/support/temp_dir.cpp
  tests/support/tree_inspection.cpp
  tests/support/waiting_for.cpp
  tests/support/wide_names.cpp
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
