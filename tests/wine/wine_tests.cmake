# The Wine sessions the tests run in, and the one function that adds a test
# run under Wine: vozora_add_wine_test (and, for a folder's test program,
# vozora_add_folder_test, which goes through it).
include_guard(GLOBAL)

# Each build tree's own prefixes, inside it (never ~/.wine): the tests of two
# trees run at the same time, and one tree's fixture stopping its wineserver
# must not end the other's session. The prefix of the tests; that of the
# tests that need the display; that of the tests that list the session's
# processes.
set(VOZORA_WINEPREFIX "${PROJECT_BINARY_DIR}/wineprefix")
set(VOZORA_DISPLAY_WINEPREFIX "${PROJECT_BINARY_DIR}/wineprefix-display")
set(VOZORA_DISCOVERY_WINEPREFIX "${PROJECT_BINARY_DIR}/wineprefix-discovery")

# The environment of a Wine session in prefix. It has no display, even where
# one is set (on a display every child started with a console of its own
# shows a console window), unless WITH_DISPLAY is given. Its locale is LOCALE,
# by default C.UTF-8, as scripts/lib/common.sh sets: a UTF-8 one, so that
# non-ASCII file names can be made under Wine.
function(vozora_session_environment prefix out)
  cmake_parse_arguments(ARG "WITH_DISPLAY" "LOCALE" "" ${ARGN})
  if(NOT ARG_LOCALE)
    set(ARG_LOCALE C.UTF-8)
  endif()
  set(environment "WINEPREFIX=${prefix}" "WINEDEBUG=-all" "WINEDLLOVERRIDES=mscoree,mshtml=" "LC_ALL=${ARG_LOCALE}")
  if(NOT ARG_WITH_DISPLAY)
    list(APPEND environment "DISPLAY=")
  endif()
  set(${out} ${environment} PARENT_SCOPE)
endfunction()

# A fixture that readies a prefix: its setup creates the prefix when missing
# and starts a wineserver and the prefix's services, its cleanup stops what
# the setup started. ctest -R NAME runs both around NAME. With
# DISPLAY_FOLDER, the session is on a display, the fixture's own X server
# where DISPLAY is unset or empty; with LOCALE, it runs under that Unix
# locale, built into VOZORA_LOCPATH (tests/wine/wine_fixture.sh); the rest
# are properties of the setup.
function(vozora_add_wine_fixture fixture prefix)
  cmake_parse_arguments(ARG "" "DISPLAY_FOLDER;LOCALE" "" ${ARGN})
  set(script ${PROJECT_SOURCE_DIR}/tests/wine/wine_fixture.sh)
  set(marker ${PROJECT_BINARY_DIR}/${fixture}-fixture-started)
  set(options)
  if(ARG_DISPLAY_FOLDER)
    list(APPEND options display ${ARG_DISPLAY_FOLDER})
  endif()
  if(ARG_LOCALE)
    list(APPEND options locale ${ARG_LOCALE} ${VOZORA_LOCPATH})
  endif()
  add_test(NAME ${fixture}_start COMMAND ${script} start ${prefix} ${marker} ${options})
  add_test(NAME ${fixture}_stop COMMAND ${script} stop ${prefix} ${marker} ${options})
  set_tests_properties(${fixture}_start PROPERTIES FIXTURES_SETUP ${fixture} TIMEOUT 300
                                                   ${ARG_UNPARSED_ARGUMENTS})
  set_tests_properties(${fixture}_stop PROPERTIES FIXTURES_CLEANUP ${fixture})
endfunction()

# The code pages other than the default one that the code_pages tests run
# in, each with the Unix locale that gives Wine that code page, and a
# prefix and session of its own ("wine_code_page_932", ...).
set(VOZORA_CODE_PAGES 932 936 949 950)
set(VOZORA_CODE_PAGE_LOCALES 932 ja_JP.UTF-8 936 zh_CN.UTF-8 949 ko_KR.UTF-8 950 zh_TW.UTF-8)
set(VOZORA_LOCPATH "${PROJECT_BINARY_DIR}/locales")

# Adds test NAME that runs COMMAND, the code_pages program, in code page
# CODE_PAGE of VOZORA_CODE_PAGE_LOCALES, in that code page's session.
function(vozora_add_code_page_test name code_page)
  list(FIND VOZORA_CODE_PAGE_LOCALES ${code_page} at)
  math(EXPR at "${at} + 1")
  list(GET VOZORA_CODE_PAGE_LOCALES ${at} locale)
  set(prefix "${PROJECT_BINARY_DIR}/wineprefix-${code_page}")
  set(fixture wine_code_page_${code_page})
  if(NOT TEST ${fixture}_start)
    vozora_add_wine_fixture(${fixture} ${prefix} LOCALE ${locale} ENVIRONMENT "DISPLAY=")
  endif()
  add_test(NAME ${name} COMMAND ${ARGN})
  vozora_session_environment(${prefix} environment LOCALE ${locale})
  list(APPEND environment "LOCPATH=${VOZORA_LOCPATH}" "VOZORA_CODE_PAGE=${code_page}")
  set_tests_properties(
    ${name} PROPERTIES
    ENVIRONMENT "${environment}"
    TIMEOUT 300 FIXTURES_REQUIRED ${fixture}
    PASS_REGULAR_EXPRESSION "\n\\[  PASSED  \\] [0-9]+ tests?\\."
    FAIL_REGULAR_EXPRESSION "wine: Unhandled;\n\\[  FAILED  \\];test watchdog:")
endfunction()

# "wine" for most tests, "wine_discovery" for those that list the session's
# processes. The display's session, "wine_display", is the foreground
# tests' own (tests/mingw).
vozora_add_wine_fixture(wine ${VOZORA_WINEPREFIX} ENVIRONMENT "DISPLAY=")
vozora_add_wine_fixture(wine_discovery ${VOZORA_DISCOVERY_WINEPREFIX} ENVIRONMENT "DISPLAY=")

# Adds test NAME that runs COMMAND under Wine, in the session SESSION:
#   tests      (the default) the tests' session;
#   discovery  for tests that list the session's processes and read each
#              one's memory: Wine does that by stopping the process with
#              ptrace, and under load test programs running beside such a
#              listing were seen to hang for good; so these run in a
#              session of their own, one at a time;
#   display    for tests that need the display DISPLAY names and a desktop
#              of their own, so that no window of another test comes to the
#              front there (fixture wine_display).
# TIMEOUT in seconds, 300 unless given.
function(vozora_add_wine_test name)
  cmake_parse_arguments(ARG "" "SESSION;TIMEOUT" "COMMAND" ${ARGN})
  if(NOT ARG_SESSION)
    set(ARG_SESSION tests)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(ARG_SESSION STREQUAL "tests")
    vozora_session_environment(${VOZORA_WINEPREFIX} environment)
    set(session FIXTURES_REQUIRED wine)
  elseif(ARG_SESSION STREQUAL "discovery")
    vozora_session_environment(${VOZORA_DISCOVERY_WINEPREFIX} environment)
    set(session FIXTURES_REQUIRED wine_discovery RESOURCE_LOCK discovery_session)
  elseif(ARG_SESSION STREQUAL "display")
    vozora_session_environment(${VOZORA_DISPLAY_WINEPREFIX} environment WITH_DISPLAY)
    set(session FIXTURES_REQUIRED wine_display)
  else()
    message(FATAL_ERROR "vozora_add_wine_test(${name}): no Wine session \"${ARG_SESSION}\"")
  endif()
  add_test(NAME ${name} COMMAND ${ARG_COMMAND})
  # Wine reports an exception that the program left unhandled on its output;
  # a test whose output shows one fails whatever its exit status says.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${ARG_TIMEOUT} ${session}
                                          FAIL_REGULAR_EXPRESSION "wine: Unhandled")
endfunction()

# Adds test NAME that runs COMMAND, the program of one folder of tests, in
# that folder's session (tests/test_folders.cmake); in the tests' session
# those that change the installation settings take turns.
function(vozora_add_folder_test name folder)
  set(session tests)
  if(folder IN_LIST VOZORA_DISCOVERY_TEST_FOLDERS)
    set(session discovery)
  endif()
  vozora_add_wine_test(${name} SESSION ${session} TIMEOUT 900 ${ARGN})
  # A program that stops before GoogleTest's last line, even with exit
  # status 0 (a test that exits the process), has not passed: ctest then
  # goes by the output alone, and a failed case prints its own line.
  set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "\n\\[  PASSED  \\] [0-9]+ tests?\\."
                                          FAIL_REGULAR_EXPRESSION "wine: Unhandled;\n\\[  FAILED  \\];test watchdog:")
  if(session STREQUAL "tests" AND folder IN_LIST VOZORA_SETTINGS_TEST_FOLDERS)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK installation_settings)
  endif()
endfunction()

# Adds test NAME that runs the read-only-destination cases of the reliability
# program PROGRAM as a user other than root, in a prefix of its own: Wine run
# by root writes through a read-only mark, so there those cases skip.
function(vozora_add_read_only_test name program)
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/wine/run_unprivileged.sh ${program}
                                "Faults/TreeCopyFaults.*/ReadOnly*")
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 FAIL_REGULAR_EXPRESSION "wine: Unhandled")
endfunction()
