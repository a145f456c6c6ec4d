# Shared build rules for the library, the suite stand-ins and the tests.

# Warnings we hold our own code to.
add_library(vozora_warnings INTERFACE)
target_compile_options(vozora_warnings INTERFACE -Wall -Wextra)

# Which C++ ABI and C runtime this tree builds for: mingw (GNU ABI, msvcrt)
# or msvc (Microsoft ABI, Universal CRT). vozora_use_runtime(target) gives a
# module what its flavour's runtime needs.
if(CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
  set(VOZORA_FLAVOUR msvc)
else()
  set(VOZORA_FLAVOUR mingw)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/flavour-${VOZORA_FLAVOUR}.cmake)

# The vozora.dll that the tests, the probe and the examples call.
set(VOZORA_LIBRARY vozora)

# A VERSIONINFO resource for target, built with the MinGW resource compiler.
function(vozora_add_version_resource target description)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(VOZORA_RC_FILETYPE VFT_APP)
    set(VOZORA_RC_FILENAME ${target}.exe)
  else()
    set(VOZORA_RC_FILETYPE VFT_DLL)
    set(VOZORA_RC_FILENAME ${target}.dll)
  endif()
  set(VOZORA_RC_NAME ${target})
  set(VOZORA_RC_DESCRIPTION "${description}")
  set(rc ${PROJECT_BINARY_DIR}/version/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()

# A DLL named exactly NAME.dll with the import library NAME.dll.a.
function(vozora_add_dll name)
  cmake_parse_arguments(ARG "" "DEFINE;DESCRIPTION" "SOURCES" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  vozora_add_version_resource(${name} "${ARG_DESCRIPTION}")
  set_target_properties(${name} PROPERTIES PREFIX "" IMPORT_PREFIX "")
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINE})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE vozora_warnings)
  vozora_use_runtime(${name})
  install(TARGETS ${name} EXPORT vozoraTargets RUNTIME DESTINATION bin ARCHIVE DESTINATION lib)
endfunction()
