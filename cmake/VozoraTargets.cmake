# Shared build rules for the library, the suite stand-ins and the tests.

# Warnings we hold our own code to.
add_library(vozora_warnings INTERFACE)
target_compile_options(vozora_warnings INTERFACE -Wall -Wextra)

# The runtime support libraries go into each module, so the DLLs import only
# Windows system DLLs, msvcrt and each other.
set(VOZORA_STATIC_RUNTIME -static)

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
  target_link_options(${name} PRIVATE ${VOZORA_STATIC_RUNTIME})
  install(TARGETS ${name} EXPORT vozoraTargets RUNTIME DESTINATION bin ARCHIVE DESTINATION lib)
endfunction()
