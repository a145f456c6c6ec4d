# The units of the library and of the suite stand-ins, each declared once
# beside its code, in its folder's CMakeLists.txt, with vozora_unit(); and
# the tests of a folder of tests that cover no one unit, in that folder's
# CMakeLists.txt, with vozora_tests(). vozora_read_units() reads them all in
# every tree and sets the lists that the trees build from:
#   VOZORA_<module>_PORTABLE_SOURCES, VOZORA_<module>_WINDOWS_SOURCES
#                             the sources of each module's units, by kind
#   VOZORA_PORTABLE_SOURCES   every portable unit's sources (the native core)
#   VOZORA_PORTABLE_TESTS     the TESTS of every portable unit, which the
#                             native build runs under the sanitizers
#   VOZORA_INTERNAL_SOURCES   the sources of the INTERNAL units, which the
#                             Windows test programs link (vozora_internal)
#   VOZORA_<folder>_TEST_SOURCES
#                             the program of each folder of tests: every test
#                             under tests/<folder>/ that a unit or the folder
#                             names
# Paths are relative to the project root.
include_guard(GLOBAL)

set(VOZORA_MODULES vozora Zavo32 vezuvo Varedev divo32)

# vozora_unit(NAME name PORTABLE|WINDOWS [MODULE module] [INTERNAL]
#             SOURCES file... [TESTS test...] [WINDOWS_TESTS test...])
# Declares a unit of module (vozora unless named; a stand-in's units name
# theirs) from SOURCES, relative to the calling folder. PORTABLE code needs
# no <windows.h>, directly or through a header, nor a Windows-only part of a
# stand-in; it is built natively too, and its TESTS, at least one, run there
# as well as under Wine. WINDOWS_TESTS cover a portable unit under Wine only;
# a Windows-only unit's tests are all of that kind, its TESTS. An INTERNAL
# unit exports nothing and its tests call it directly: the Windows test
# programs link its code. Tests are paths from the project root, each in
# tests/<folder>/, whose program takes it.
function(vozora_unit)
  cmake_parse_arguments(ARG "PORTABLE;WINDOWS;INTERNAL" "NAME;MODULE" "SOURCES;TESTS;WINDOWS_TESTS" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(where "vozora_unit(NAME ${ARG_NAME} ...) in ${folder}/CMakeLists.txt")
  set(problems)
  if(NOT ARG_NAME OR NOT ARG_SOURCES)
    list(APPEND problems "${where} needs NAME and SOURCES")
  endif()
  if(ARG_PORTABLE AND ARG_WINDOWS OR NOT ARG_PORTABLE AND NOT ARG_WINDOWS)
    list(APPEND problems "${where} needs one kind, PORTABLE or WINDOWS")
  endif()
  if(NOT ARG_MODULE)
    set(ARG_MODULE vozora)
  endif()
  if(NOT ARG_MODULE IN_LIST VOZORA_MODULES)
    list(APPEND problems "${where} names module ${ARG_MODULE}, which is none of ${VOZORA_MODULES}")
  endif()
  if(ARG_PORTABLE)
    set(kind PORTABLE)
    if(NOT ARG_TESTS)
      list(APPEND problems "${folder}/${ARG_NAME} is a portable unit that no native test reaches: name its test in \
TESTS of ${where} (tests/<folder>/${ARG_NAME}_test.cpp, or a test of another portable unit that calls it)")
    endif()
  else()
    set(kind WINDOWS)
    if(ARG_WINDOWS_TESTS)
      list(APPEND problems "${where}: a Windows-only unit's tests are its TESTS")
    endif()
  endif()
  list(TRANSFORM ARG_SOURCES PREPEND ${folder}/)
  get_property(declared GLOBAL PROPERTY VOZORA_DECLARED_SOURCES)
  foreach(file IN LISTS ARG_SOURCES)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${file})
      list(APPEND problems "${file}, a source of ${where}, does not exist")
    elseif(file IN_LIST declared)
      list(APPEND problems "${file}, a source of ${where}, is a source of another unit too")
    endif()
  endforeach()
  foreach(test IN LISTS ARG_TESTS ARG_WINDOWS_TESTS)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${test})
      list(APPEND problems "${test}, a test of ${where}, does not exist")
    endif()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "Units (see CONTRIBUTING.md, \"Adding a file\"):\n  ${text}")
  endif()

  set_property(GLOBAL APPEND PROPERTY VOZORA_DECLARED_SOURCES ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY VOZORA_${ARG_MODULE}_${kind}_SOURCES ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY VOZORA_DECLARED_TESTS ${ARG_TESTS} ${ARG_WINDOWS_TESTS})
  if(ARG_PORTABLE)
    set_property(GLOBAL APPEND PROPERTY VOZORA_PORTABLE_TESTS ${ARG_TESTS})
  endif()
  if(ARG_INTERNAL)
    set_property(GLOBAL APPEND PROPERTY VOZORA_INTERNAL_SOURCES ${ARG_SOURCES})
  endif()
endfunction()

# vozora_tests(SOURCES file...): the files of the calling folder of tests
# that cover no one unit (tests of the whole library, and their own helpers),
# relative to it.
function(vozora_tests)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  list(TRANSFORM ARG_SOURCES PREPEND ${folder}/)
  foreach(file IN LISTS ARG_SOURCES)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${file})
      message(FATAL_ERROR "${file}, named by vozora_tests() in ${folder}/CMakeLists.txt, does not exist")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VOZORA_DECLARED_TESTS ${ARG_SOURCES})
endfunction()

# Reads the declarations: the CMakeLists.txt of every folder of src/ and
# suite/, and of every folder of tests (VOZORA_TEST_FOLDERS and the
# foreground one) that has one. They declare and build nothing else.
macro(vozora_read_units)
  file(GLOB vozora_unit_folders LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}
       CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/* ${PROJECT_SOURCE_DIR}/suite/*)
  foreach(folder IN LISTS VOZORA_TEST_FOLDERS VOZORA_FOREGROUND_TEST_FOLDER)
    list(APPEND vozora_unit_folders tests/${folder})
  endforeach()
  foreach(folder IN LISTS vozora_unit_folders)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()

  foreach(module IN LISTS VOZORA_MODULES)
    foreach(kind PORTABLE WINDOWS)
      get_property(VOZORA_${module}_${kind}_SOURCES GLOBAL PROPERTY VOZORA_${module}_${kind}_SOURCES)
    endforeach()
  endforeach()
  set(VOZORA_PORTABLE_SOURCES)
  foreach(module IN LISTS VOZORA_MODULES)
    list(APPEND VOZORA_PORTABLE_SOURCES ${VOZORA_${module}_PORTABLE_SOURCES})
  endforeach()
  get_property(VOZORA_PORTABLE_TESTS GLOBAL PROPERTY VOZORA_PORTABLE_TESTS)
  list(REMOVE_DUPLICATES VOZORA_PORTABLE_TESTS)
  list(SORT VOZORA_PORTABLE_TESTS)
  get_property(VOZORA_INTERNAL_SOURCES GLOBAL PROPERTY VOZORA_INTERNAL_SOURCES)
  get_property(vozora_declared_tests GLOBAL PROPERTY VOZORA_DECLARED_TESTS)
  list(REMOVE_DUPLICATES vozora_declared_tests)
  list(SORT vozora_declared_tests)
  foreach(folder IN LISTS VOZORA_TEST_FOLDERS VOZORA_FOREGROUND_TEST_FOLDER)
    set(VOZORA_${folder}_TEST_SOURCES ${vozora_declared_tests})
    list(FILTER VOZORA_${folder}_TEST_SOURCES INCLUDE REGEX "^tests/${folder}/")
  endforeach()
  # A test outside every folder of tests would be built by no program.
  set(VOZORA_TESTS_OUTSIDE_FOLDERS ${vozora_declared_tests})
  foreach(folder IN LISTS VOZORA_TEST_FOLDERS VOZORA_FOREGROUND_TEST_FOLDER)
    list(FILTER VOZORA_TESTS_OUTSIDE_FOLDERS EXCLUDE REGEX "^tests/${folder}/")
  endforeach()
  unset(vozora_unit_folders)
  unset(vozora_declared_tests)
endmacro()
