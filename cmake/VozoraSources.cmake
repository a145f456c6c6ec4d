# Every source file of the project stands in exactly one list, named after
# what is built from it; paths are relative to the project root. The
# library's and the suite stand-ins' files are portable (free of <windows.h>,
# built natively too, with sanitizers and fuzzers) or Windows-only, so any
# build flavour can take them with vozora_module_sources(). The tests' lists
# are in tests/test_folders.cmake. Configuring checks them all (below).

set(VOZORA_MODULES vozora Zavo32 vezuvo Varedev divo32)

set(VOZORA_vozora_PORTABLE_SOURCES
  src/common/copies.cpp
  src/common/lead_bytes.cpp
  src/common/library_assignments.cpp
  src/common/number_conversion.cpp
  src/common/path_join.cpp
  src/common/string_trim.cpp
  src/common/text.cpp
  src/engineering/file_name_part.cpp
  src/engineering/point.cpp
  src/engineering/point_text.cpp
  src/engineering/slot_list_update.cpp
  src/engineering/stream_classification.cpp
  src/engineering/stream_tables.cpp
  src/files/criteria_list.cpp
  src/files/match_criteria.cpp
  src/files/parent_dir.cpp
  src/files/parent_path.cpp
  src/files/wildcard_match.cpp
  src/files/location_text.cpp
  src/locations/application_number.cpp
  src/locations/application_table.cpp
  src/process/command_line.cpp
)
# Windows-only also where the file itself is portable but calls a part of a
# stand-in that is Windows-only.
set(VOZORA_vozora_WINDOWS_SOURCES
  src/common/ansi_lead_bytes.cpp
  src/common/dll_main.cpp
  src/engineering/drawing_reference.cpp
  src/files/copy_tree.cpp
  src/files/copy_tree_ex.cpp
  src/files/create_dir.cpp
  src/files/file_object.cpp
  src/files/folder_location.cpp
  src/files/walk_locations.cpp
  src/locations/install_directories.cpp
  src/locations/reference_files.cpp
  src/process/launch.cpp
  src/process/process_discovery.cpp
)

set(VOZORA_Zavo32_PORTABLE_SOURCES suite/zavo32/strings.cpp)
set(VOZORA_Zavo32_WINDOWS_SOURCES suite/zavo32/directories.cpp)
set(VOZORA_vezuvo_PORTABLE_SOURCES)
set(VOZORA_vezuvo_WINDOWS_SOURCES suite/vezuvo/install_settings.cpp)
set(VOZORA_Varedev_PORTABLE_SOURCES suite/varedev/name_list.cpp suite/varedev/text_lists.cpp)
set(VOZORA_Varedev_WINDOWS_SOURCES)
set(VOZORA_divo32_PORTABLE_SOURCES)
set(VOZORA_divo32_WINDOWS_SOURCES suite/divo32/object_store.cpp suite/divo32/reference_lookup.cpp)

# What the Microsoft static runtime would supply to the modules of the
# Microsoft-ABI flavour (runtime/msvc).
set(VOZORA_MSVC_RUNTIME_SOURCES
  runtime/msvc/default_dll_main.cpp
  runtime/msvc/dll_entry.cpp
  runtime/msvc/exe_entry.cpp
  runtime/msvc/exit_list.cpp
  runtime/msvc/floating_point_marker.cpp
  runtime/msvc/initialisers.cpp
  runtime/msvc/operator_new.cpp
  runtime/msvc/stack_probe.cpp
  runtime/msvc/type_info.cpp
)

# The callers of the public API: vozora-probe and the demo's caller.
set(VOZORA_PROBE_SOURCES
  tools/probe/command_line.cpp
  tools/probe/commands_engineering.cpp
  tools/probe/commands_files.cpp
  tools/probe/commands_locations.cpp
  tools/probe/commands_process.cpp
  tools/probe/loaded_library.cpp
  tools/probe/main.cpp
  tools/probe/output.cpp
)
set(VOZORA_DEMO_CALLER_SOURCES examples/demo_caller.cpp)
# The example project of the zips, built by the consumer_package test from
# an unpacked zip; examples/consumer/CMakeLists.txt, a project of its own,
# names it too.
set(VOZORA_CONSUMER_EXAMPLE_SOURCES examples/consumer/consumer.cpp)

# The benchmarks' shared code, their programs (bench_<name> from
# bench/<name>_bench.cpp), and the sleeper the discovery benchmark starts.
set(VOZORA_BENCH_SUPPORT_SOURCES bench/harness.cpp bench/scratch.cpp)
set(VOZORA_BENCH_SOURCES
  bench/copy_bench.cpp
  bench/copy_memory_bench.cpp
  bench/discovery_bench.cpp
  bench/match_bench.cpp
  bench/slots_bench.cpp
)
set(VOZORA_BENCH_SLEEPER_SOURCES bench/sleeper.cpp)

# The fuzzers of the portable core: fuzz_<what> from fuzz/<what>.cpp.
set(VOZORA_FUZZ_SOURCES
  fuzz/convert.cpp
  fuzz/location_text.cpp
  fuzz/match.cpp
  fuzz/parent.cpp
  fuzz/point.cpp
  fuzz/trim.cpp
)

include(${CMAKE_CURRENT_LIST_DIR}/../tests/test_folders.cmake)

# The portable units that no test of their own name covers, each beside the
# test that reaches it through the units calling it. A test named after a
# portable unit (tests/<subsystem>/<unit>_test.cpp or <unit>_<aspect>_test.cpp
# for src/<subsystem>/<unit>.cpp, tests/suite/<stand-in>_<unit>_test.cpp for a
# stand-in's) needs no entry; every other portable unit needs one.
set(VOZORA_UNITS_TESTED_THROUGH_OTHERS
  src/common/library_assignments.cpp    tests/common/library_frame_test.cpp
  src/engineering/stream_tables.cpp     tests/engineering/stream_classification_test.cpp
  suite/zavo32/strings.cpp              tests/suite/zavo32_test.cpp
)

# Every list of this file with a file of its own, for the check.
set(VOZORA_SOURCE_LISTS VOZORA_MSVC_RUNTIME_SOURCES VOZORA_PROBE_SOURCES VOZORA_DEMO_CALLER_SOURCES
    VOZORA_CONSUMER_EXAMPLE_SOURCES
    VOZORA_BENCH_SUPPORT_SOURCES VOZORA_BENCH_SOURCES VOZORA_BENCH_SLEEPER_SOURCES VOZORA_FUZZ_SOURCES)
foreach(module IN LISTS VOZORA_MODULES)
  list(APPEND VOZORA_SOURCE_LISTS VOZORA_${module}_PORTABLE_SOURCES VOZORA_${module}_WINDOWS_SOURCES)
endforeach()

# The portable sources of every module, for the native build.
set(VOZORA_PORTABLE_SOURCES)
foreach(module IN LISTS VOZORA_MODULES)
  list(APPEND VOZORA_PORTABLE_SOURCES ${VOZORA_${module}_PORTABLE_SOURCES})
endforeach()

# Sets out to the tests of VOZORA_TEST_FOLDERS named after portable unit,
# expected to the name its test would have ("" where the naming rule above
# has none) and folder to that test's folder.
function(vozora_unit_tests unit out expected folder)
  if(unit MATCHES "^src/([^/]+)/([^/]+)\\.cpp$")
    set(test_folder ${CMAKE_MATCH_1})
    set(test_name "tests/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
  elseif(unit MATCHES "^suite/([^/]+)/([^/]+)\\.cpp$")
    set(test_folder suite)
    set(test_name "tests/suite/${CMAKE_MATCH_1}_${CMAKE_MATCH_2}")
  else()
    set(${out} "" PARENT_SCOPE)
    set(${expected} "" PARENT_SCOPE)
    return()
  endif()
  set(tests)
  foreach(listed_folder IN LISTS VOZORA_TEST_FOLDERS)
    foreach(file IN LISTS VOZORA_${listed_folder}_TEST_SOURCES)
      if(file STREQUAL "${test_name}_test.cpp" OR file MATCHES "^${test_name}_.+_test\\.cpp$")
        list(APPEND tests ${file})
      endif()
    endforeach()
  endforeach()
  set(${out} "${tests}" PARENT_SCOPE)
  set(${expected} "${test_name}_test.cpp" PARENT_SCOPE)
  set(${folder} ${test_folder} PARENT_SCOPE)
endfunction()

# The tests of the portable core that the native build runs too, under the
# sanitizers: every test named after a portable unit. The Windows build runs
# them in their folders' programs.
function(vozora_derive_portable_tests)
  set(all)
  foreach(unit IN LISTS VOZORA_PORTABLE_SOURCES)
    vozora_unit_tests(${unit} tests expected folder)
    list(APPEND all ${tests})
  endforeach()
  # A header of constants or inline code without a .cpp is a unit of its own;
  # it is portable unless it reaches <windows.h>.
  file(GLOB headers RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src/*/*.h)
  foreach(header IN LISTS headers)
    string(REGEX REPLACE "\\.h$" ".cpp" unit ${header})
    file(STRINGS ${PROJECT_SOURCE_DIR}/${header} windows_includes REGEX "#include \"platform/")
    if(EXISTS ${PROJECT_SOURCE_DIR}/${unit} OR windows_includes)
      continue()
    endif()
    vozora_unit_tests(${unit} tests expected folder)
    list(APPEND all ${tests})
  endforeach()
  list(REMOVE_DUPLICATES all)
  set(VOZORA_PORTABLE_TESTS ${all} PARENT_SCOPE)
endfunction()

vozora_derive_portable_tests()

# Sets out_var to the absolute paths of the files in the lists named after it.
function(vozora_sources out_var)
  set(files)
  foreach(var IN LISTS ARGN)
    list(TRANSFORM ${var} PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE absolute)
    list(APPEND files ${absolute})
  endforeach()
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

# Sets out_var to the absolute paths of module's sources: the portable ones
# and the Windows-only ones.
function(vozora_module_sources module out_var)
  vozora_sources(sources VOZORA_${module}_PORTABLE_SOURCES VOZORA_${module}_WINDOWS_SOURCES)
  set(${out_var} ${sources} PARENT_SCOPE)
endfunction()

# The file and variable of source list var, for messages.
function(vozora_list_name var out)
  if(var IN_LIST VOZORA_TEST_SOURCE_LISTS)
    set(${out} "${var} in tests/test_folders.cmake" PARENT_SCOPE)
  else()
    set(${out} "${var} in cmake/VozoraSources.cmake" PARENT_SCOPE)
  endif()
endfunction()

# Sets out to where an unlisted file belongs: the lists that hold the files
# of its folder or, failing that, of the nearest folder above it; a new
# folder of tests gets a list of its own.
function(vozora_suggest_list file out)
  get_filename_component(folder ${file} DIRECTORY)
  if(folder MATCHES "^tests/([^/]+)$")
    set(test_folder ${CMAKE_MATCH_1})
    if(NOT DEFINED VOZORA_${test_folder}_TEST_SOURCES)
      set(${out} "a new list VOZORA_${test_folder}_TEST_SOURCES in tests/test_folders.cmake, and the folder to \
VOZORA_TEST_FOLDERS there" PARENT_SCOPE)
      return()
    endif()
  endif()
  while(folder)
    set(names)
    foreach(var IN LISTS VOZORA_SOURCE_LISTS VOZORA_TEST_SOURCE_LISTS)
      foreach(listed IN LISTS ${var})
        if(listed MATCHES "^${folder}/")
          vozora_list_name(${var} name)
          list(APPEND names "${name}")
          break()
        endif()
      endforeach()
    endforeach()
    if(names)
      list(JOIN names " or " text)
      set(${out} "${text}" PARENT_SCOPE)
      return()
    endif()
    get_filename_component(folder ${folder} DIRECTORY)
  endwhile()
  set(${out} "a list of cmake/VozoraSources.cmake and VOZORA_SOURCE_LISTS there" PARENT_SCOPE)
endfunction()

# Configuring fails when a source file is in no list (it would silently drop
# out of a build) or in more than one (it would be built twice), when a
# listed file does not exist, or when a portable unit has neither a test of
# its own name nor an entry of VOZORA_UNITS_TESTED_THROUGH_OTHERS (or an entry
# is out of date).
function(vozora_check_source_lists)
  set(seen)
  set(problems)
  foreach(var IN LISTS VOZORA_SOURCE_LISTS VOZORA_TEST_SOURCE_LISTS)
    vozora_list_name(${var} name)
    # A module may have no file of a kind; a folder of tests has files.
    if(var MATCHES "_TEST_SOURCES$" AND NOT ${var})
      list(APPEND problems "${name} is empty or not set: list the folder's files there")
    endif()
    foreach(file IN LISTS ${var})
      if(file IN_LIST seen)
        list(APPEND problems "${file} is in more than one source list (once in ${name})")
      elseif(NOT EXISTS ${PROJECT_SOURCE_DIR}/${file})
        list(APPEND problems "${file} is listed in ${name} but does not exist")
      endif()
      list(APPEND seen ${file})
    endforeach()
  endforeach()
  set(folders src suite runtime tools examples tests bench fuzz)
  list(TRANSFORM folders REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/\\1/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE present CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
  foreach(file IN LISTS present)
    if(NOT file IN_LIST seen)
      vozora_suggest_list(${file} where)
      list(APPEND problems "${file} is in no source list: add it to ${where}")
    endif()
  endforeach()

  set(all_tests)
  foreach(folder IN LISTS VOZORA_TEST_FOLDERS)
    list(APPEND all_tests ${VOZORA_${folder}_TEST_SOURCES})
  endforeach()
  set(where_through "VOZORA_UNITS_TESTED_THROUGH_OTHERS in cmake/VozoraSources.cmake")
  set(entries ${VOZORA_UNITS_TESTED_THROUGH_OTHERS})
  list(LENGTH entries count)
  math(EXPR odd "${count} % 2")
  if(odd)
    list(APPEND problems "${where_through} holds pairs of a unit and the test that reaches it: one is incomplete")
    list(POP_BACK entries)
  endif()
  set(units_through)
  while(entries)
    list(POP_FRONT entries unit test)
    list(APPEND units_through ${unit})
    vozora_unit_tests(${unit} tests expected folder)
    if(NOT unit IN_LIST VOZORA_PORTABLE_SOURCES)
      list(APPEND problems "${unit} is in ${where_through} but is no portable unit of a module: remove its entry")
    elseif(tests)
      list(JOIN tests ", " named)
      list(APPEND problems "${unit} has a test of its own name (${named}): remove its entry from ${where_through}")
    endif()
    if(NOT test IN_LIST all_tests)
      list(APPEND problems "${test}, the test that reaches ${unit} in ${where_through}, is in no list of a folder \
of VOZORA_TEST_FOLDERS (tests/test_folders.cmake)")
    endif()
  endwhile()
  foreach(unit IN LISTS VOZORA_PORTABLE_SOURCES)
    vozora_unit_tests(${unit} tests expected folder)
    if(NOT tests AND NOT unit IN_LIST units_through)
      if(expected)
        set(own "add its test ${expected} to VOZORA_${folder}_TEST_SOURCES in tests/test_folders.cmake, or, ")
      else()
        set(own "its path has no test name (see CONTRIBUTING.md); ")
      endif()
      list(APPEND problems "${unit} is a portable unit without a test: ${own}where tests of other units reach \
it, add the unit and the test that does to ${where_through}")
    endif()
  endforeach()

  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "Source lists (see CONTRIBUTING.md, \"Adding a file\"):\n  ${text}")
  endif()
endfunction()

vozora_check_source_lists()

# Configuring fails when a file includes from a layer above its own: platform/
# includes nothing of the project; runtime/ only runtime/; suite/ only
# platform/ and suite/; src/ also src/ and the public header; tools/ and
# examples/ only the public header and their own folder.
function(vozora_check_include_layers)
  set(problems)
  foreach(layer platform runtime suite src tools examples)
    if(layer STREQUAL "platform")
      set(allowed "^$")
    elseif(layer STREQUAL "runtime")
      set(allowed "^runtime/")
    elseif(layer STREQUAL "suite")
      set(allowed "^(platform|suite)/")
    elseif(layer STREQUAL "src")
      set(allowed "^((platform|suite|src)/|vozora\\.h$)")
    else()
      set(allowed "^(${layer}/|vozora\\.h$)")
    endif()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
         ${PROJECT_SOURCE_DIR}/${layer}/*.cpp ${PROJECT_SOURCE_DIR}/${layer}/*.h ${PROJECT_SOURCE_DIR}/${layer}/*.inc)
    foreach(file IN LISTS files)
      file(STRINGS ${PROJECT_SOURCE_DIR}/${file} includes REGEX "^#include \"")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" included "${line}")
        if(NOT included MATCHES "${allowed}")
          list(APPEND problems "${file} includes ${included}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "An include reaches above its layer (see CONTRIBUTING.md):\n  ${text}")
  endif()
endfunction()

vozora_check_include_layers()
