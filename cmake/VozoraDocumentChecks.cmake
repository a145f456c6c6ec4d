# What the documents state about the build, checked when configuring: a
# document that no longer says what the build does fails the build, naming
# the document and what to make it say.

# The document whose line "Test folders: ..." names the folders of
# VOZORA_TEST_FOLDERS.
set(VOZORA_TEST_FOLDERS_DOCUMENT docs/testing.md)

# Configuring fails when the line "Test folders: ..." of
# VOZORA_TEST_FOLDERS_DOCUMENT does not name the folders of
# VOZORA_TEST_FOLDERS, in its order.
function(vozora_check_test_folders_line)
  set(document ${VOZORA_TEST_FOLDERS_DOCUMENT})
  file(STRINGS ${PROJECT_SOURCE_DIR}/${document} lines REGEX "^Test folders: ")
  list(LENGTH lines count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${document} needs exactly one line beginning \"Test folders: \" (found ${count})")
  endif()
  string(REGEX MATCHALL "`[^`]+`" named "${lines}")
  list(TRANSFORM named REPLACE "`" "")
  if(NOT named STREQUAL VOZORA_TEST_FOLDERS)
    list(JOIN named ", " in_document)
    list(JOIN VOZORA_TEST_FOLDERS ", " in_list)
    message(FATAL_ERROR "${document}'s \"Test folders:\" line names ${in_document}, but VOZORA_TEST_FOLDERS in "
                        "tests/test_folders.cmake is ${in_list}: make ${document} say the same")
  endif()
endfunction()

vozora_check_test_folders_line()

# Configuring fails when CONTRIBUTING.md's table of build trees (under "## Build
# trees") leaves out a configure preset of CMakePresets.json or names one that
# is not there. Its presets are the names in backquotes of the table's third
# column; one with a "/" is the folder of a tree that has no preset.
function(vozora_check_contributing_build_trees)
  file(READ ${PROJECT_SOURCE_DIR}/CMakePresets.json json)
  string(JSON count LENGTH "${json}" configurePresets)
  math(EXPR last "${count} - 1")
  set(presets)
  foreach(index RANGE ${last})
    string(JSON name GET "${json}" configurePresets ${index} name)
    string(JSON hidden ERROR_VARIABLE not_hidden GET "${json}" configurePresets ${index} hidden)
    if(NOT hidden)
      list(APPEND presets ${name})
    endif()
  endforeach()

  file(READ ${PROJECT_SOURCE_DIR}/CONTRIBUTING.md text)
  string(REGEX MATCH "\n## Build trees\n([^#]|#[^#])*" section "${text}")
  string(REGEX MATCHALL "\n\\|[^\n]*" rows "${section}")
  if(NOT rows MATCHES "\n\\| Tree \\| Module \\| Presets \\|")
    message(FATAL_ERROR "CONTRIBUTING.md needs a table under \"## Build trees\" whose columns are Tree, Module and "
                        "Presets, naming every preset of CMakePresets.json")
  endif()
  set(named)
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" cells "${row}")
    list(LENGTH cells cell_count)
    if(cell_count LESS 4)
      continue()
    endif()
    list(GET cells 3 cell)
    string(REGEX MATCHALL "`[^`]+`" names "${cell}")
    list(FILTER names EXCLUDE REGEX "/")
    list(TRANSFORM names REPLACE "`" "")
    list(APPEND named ${names})
  endforeach()

  set(problems)
  foreach(preset IN LISTS presets)
    if(NOT preset IN_LIST named)
      list(APPEND problems "the preset ${preset} of CMakePresets.json is in no row: add it to the row of its tree")
    endif()
  endforeach()
  foreach(name IN LISTS named)
    if(NOT name IN_LIST presets)
      list(APPEND problems "${name} is named as a preset, but CMakePresets.json has no configure preset of that name")
    endif()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "CONTRIBUTING.md's table of build trees:\n  ${text}")
  endif()
endfunction()

vozora_check_contributing_build_trees()
