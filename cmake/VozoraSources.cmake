# Every source file of the library and of the suite stand-ins, each in
# exactly one list: portable (free of <windows.h>, built natively too, with
# sanitizers and fuzzers) or Windows-only. Paths are relative to the project
# root, so any build flavour can take them with vozora_module_sources().

set(VOZORA_MODULES vozora Zavo32 vezuvo Varedev divo32)

set(VOZORA_vozora_PORTABLE_SOURCES
  src/common/copies.cpp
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
  src/locations/application_number.cpp
  src/locations/application_table.cpp
  src/process/command_line.cpp
)
# Windows-only also where the file itself is portable but calls a part of a
# stand-in that is Windows-only.
set(VOZORA_vozora_WINDOWS_SOURCES
  src/common/dll_main.cpp
  src/engineering/drawing_reference.cpp
  src/files/copy_tree.cpp
  src/files/copy_tree_ex.cpp
  src/files/create_dir.cpp
  src/files/file_object.cpp
  src/files/folder_location.cpp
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

# The portable sources of every module, for the native build.
set(VOZORA_PORTABLE_SOURCES)
foreach(module IN LISTS VOZORA_MODULES)
  list(APPEND VOZORA_PORTABLE_SOURCES ${VOZORA_${module}_PORTABLE_SOURCES})
endforeach()

# Sets out_var to the absolute paths of module's sources: the portable ones
# and the Windows-only ones.
function(vozora_module_sources module out_var)
  list(TRANSFORM VOZORA_${module}_PORTABLE_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE portable)
  list(TRANSFORM VOZORA_${module}_WINDOWS_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE windows)
  set(${out_var} ${portable} ${windows} PARENT_SCOPE)
endfunction()

# Configuring fails when a source file under src/ or suite/ is in no list
# (it would silently drop out of a build) or in more than one (it would be
# built twice), or when a listed file does not exist.
function(vozora_check_source_lists)
  set(seen)
  set(problems)
  foreach(module IN LISTS VOZORA_MODULES)
    foreach(file IN LISTS VOZORA_${module}_PORTABLE_SOURCES VOZORA_${module}_WINDOWS_SOURCES)
      if(file IN_LIST seen)
        list(APPEND problems "${file} is in more than one source list")
      elseif(NOT EXISTS ${PROJECT_SOURCE_DIR}/${file})
        list(APPEND problems "${file} is listed but does not exist")
      endif()
      list(APPEND seen ${file})
    endforeach()
  endforeach()
  file(GLOB_RECURSE present CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/suite/*.cpp)
  foreach(file IN LISTS present)
    if(NOT file IN_LIST seen)
      list(APPEND problems "${file} is in no source list")
    endif()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "cmake/VozoraSources.cmake:\n  ${text}")
  endif()
endfunction()

vozora_check_source_lists()

# Configuring fails when a file includes from a layer above its own: platform/
# includes nothing of the project; suite/ only platform/ and suite/; src/ also
# src/ and the public header; tools/ and examples/ only the public header and
# their own folder.
function(vozora_check_include_layers)
  set(problems)
  foreach(layer platform suite src tools examples)
    if(layer STREQUAL "platform")
      set(allowed "^$")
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
