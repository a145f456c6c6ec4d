# Every source file of the project stands in exactly one list, named after
# what is built from it; paths are relative to the project root. The
# library's and the suite stand-ins' files are declared unit by unit beside
# their code (cmake/VozoraUnits.cmake), which sets their lists, so any build
# flavour can take a module's with vozora_module_sources(); so are the tests
# that cover them. The other programs' lists are here, the tests' helpers'
# in tests/test_folders.cmake. Configuring checks them all (below).
include(${CMAKE_CURRENT_LIST_DIR}/VozoraUnits.cmake)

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
  fuzz/walk.cpp
)

include(${CMAKE_CURRENT_LIST_DIR}/../tests/test_folders.cmake)
vozora_read_units()

# Every list of this file with a file of its own, for the check.
set(VOZORA_SOURCE_LISTS VOZORA_MSVC_RUNTIME_SOURCES VOZORA_PROBE_SOURCES VOZORA_DEMO_CALLER_SOURCES
    VOZORA_CONSUMER_EXAMPLE_SOURCES
    VOZORA_BENCH_SUPPORT_SOURCES VOZORA_BENCH_SOURCES VOZORA_BENCH_SLEEPER_SOURCES VOZORA_FUZZ_SOURCES)
foreach(module IN LISTS VOZORA_MODULES)
  list(APPEND VOZORA_SOURCE_LISTS VOZORA_${module}_PORTABLE_SOURCES VOZORA_${module}_WINDOWS_SOURCES)
endforeach()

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
  if(var MATCHES "^VOZORA_(.+)_TEST_SOURCES$" AND CMAKE_MATCH_1 IN_LIST VOZORA_TEST_FOLDERS)
    set(${out} "the tests of tests/${CMAKE_MATCH_1} (the TESTS of their units, or vozora_tests() in the folder's \
CMakeLists.txt)" PARENT_SCOPE)
  elseif(var IN_LIST VOZORA_TEST_SOURCE_LISTS)
    set(${out} "${var} in tests/test_folders.cmake" PARENT_SCOPE)
  else()
    set(${out} "${var} in cmake/VozoraSources.cmake" PARENT_SCOPE)
  endif()
endfunction()

# Sets out to where an unlisted file belongs: for a file of src/ or suite/,
# the declaration of its unit; for a test, the TESTS of the unit it covers
# or its folder's vozora_tests(); otherwise the lists that hold the files of
# its folder or, failing that, of the nearest folder above it.
function(vozora_suggest_list file out)
  get_filename_component(folder ${file} DIRECTORY)
  get_filename_component(name ${file} NAME_WE)
  get_filename_component(file_name ${file} NAME)
  if(file MATCHES "^src/([^/]+)/[^/]+$")
    set(${out} "the declaration of its unit in ${folder}/CMakeLists.txt: vozora_unit(NAME ${name} PORTABLE SOURCES \
${file_name} TESTS tests/${CMAKE_MATCH_1}/${name}_test.cpp), or WINDOWS, without a native test" PARENT_SCOPE)
    return()
  elseif(file MATCHES "^suite/([^/]+)/[^/]+$")
    set(${out} "the declaration of its unit in ${folder}/CMakeLists.txt: vozora_unit(NAME ${name} PORTABLE MODULE \
<stand-in> SOURCES ${file_name} TESTS tests/suite/${CMAKE_MATCH_1}_${name}_test.cpp), or WINDOWS" PARENT_SCOPE)
    return()
  elseif(folder MATCHES "^tests/([^/]+)$")
    set(test_folder ${CMAKE_MATCH_1})
    if(NOT test_folder IN_LIST VOZORA_TEST_FOLDERS AND NOT test_folder STREQUAL VOZORA_FOREGROUND_TEST_FOLDER)
      set(${out} "the TESTS of the unit it covers, with its folder in VOZORA_TEST_FOLDERS of tests/test_folders.cmake"
          PARENT_SCOPE)
      return()
    endif()
    set(${out} "the TESTS of the unit it covers (${file}), or vozora_tests(SOURCES ${file_name}) in \
${folder}/CMakeLists.txt" PARENT_SCOPE)
    return()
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
# listed file does not exist, or when a unit's test is in no folder of tests.
# vozora_unit() itself stops at a portable unit without a native test.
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

  foreach(test IN LISTS VOZORA_TESTS_OUTSIDE_FOLDERS)
    list(APPEND problems "${test}, a test of a unit, is in no folder of VOZORA_TEST_FOLDERS (tests/test_folders.cmake)")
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
