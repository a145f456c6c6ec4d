# Build rules shared by the Windows trees: the library, the suite stand-ins and the tests.
include(cmake/VozoraWarnings.cmake)

# The Windows support header's home: code of any layer includes it as
# "platform/windows_support.h", and every file of a target sees <windows.h>
# with the same definitions.
add_library(vozora_platform INTERFACE)
target_include_directories(vozora_platform INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(vozora_platform INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX)

# The binary tools that read and make the tables of Windows modules.
find_program(VOZORA_OBJDUMP NAMES x86_64-w64-mingw32-objdump REQUIRED)
find_program(VOZORA_CXXFILT NAMES x86_64-w64-mingw32-c++filt c++filt REQUIRED)
find_program(VOZORA_UNDNAME NAMES llvm-undname-14 REQUIRED)
find_program(VOZORA_DLLTOOL NAMES x86_64-w64-mingw32-dlltool REQUIRED)
find_program(VOZORA_READOBJ NAMES llvm-readobj-14 REQUIRED)
# The native compiler that a caller must not use for a Windows program.
find_program(VOZORA_NATIVE_CXX NAMES clang++ REQUIRED)

# What the tree's programs link to call the vozora DLL it ships
# (VOZORA_DLL_NAME): each tree's module says which library that is.
add_library(vozora_dll INTERFACE)

# A VERSIONINFO resource for target, built with the flavour's resource
# compiler: the build's version (cmake/VozoraVersion.cmake) and the flavour,
# so that an installed file says which C++ ABI it serves.
function(vozora_add_version_resource target description)
  get_target_property(type ${target} TYPE)
  get_target_property(VOZORA_RC_NAME ${target} OUTPUT_NAME)
  if(NOT VOZORA_RC_NAME)
    set(VOZORA_RC_NAME ${target})
  endif()
  if(type STREQUAL "EXECUTABLE")
    set(VOZORA_RC_FILETYPE VFT_APP)
    set(VOZORA_RC_FILENAME ${VOZORA_RC_NAME}.exe)
  else()
    set(VOZORA_RC_FILETYPE VFT_DLL)
    set(VOZORA_RC_FILENAME ${VOZORA_RC_NAME}.dll)
  endif()
  set(VOZORA_RC_DESCRIPTION "${description}")
  string(REPLACE "." "," VOZORA_RC_NUMBERS ${VOZORA_NUMERIC_VERSION})
  # Explorer and installers read a development version's numbers as not final.
  if(VOZORA_RELEASE)
    set(VOZORA_RC_FLAGS 0)
  else()
    set(VOZORA_RC_FLAGS VS_FF_PRERELEASE)
  endif()
  set(rc ${PROJECT_BINARY_DIR}/version/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()

# A DLL named exactly NAME.dll (FILE_NAME.dll where given) with its import
# library of the same name and .dll.a, built from the units declared for it
# (cmake/VozoraUnits.cmake).
function(vozora_add_dll name)
  cmake_parse_arguments(ARG "" "DEFINE;DESCRIPTION;FILE_NAME" "" ${ARGN})
  vozora_module_sources(${name} sources)
  add_library(${name} SHARED ${sources})
  set_target_properties(${name} PROPERTIES PREFIX "" IMPORT_PREFIX "")
  if(ARG_FILE_NAME)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${ARG_FILE_NAME})
  endif()
  vozora_add_version_resource(${name} "${ARG_DESCRIPTION}")
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINE})
  target_link_libraries(${name} PRIVATE vozora_platform vozora_strict_warnings)
endfunction()
