# The MinGW side of a Microsoft-ABI tree (build/windows-msvc/mingw-side): the
# suite stand-ins, the probe, the GoogleTest programs and the benchmarks,
# built with MinGW and calling the Microsoft-ABI vozora.dll (VOZORA_MSVC_DLL)
# through an import library that gives each of its exports the GNU name. The
# two ABIs agree on this surface (no virtual functions, no class returned by
# value; a constructor's returned this is ignored), so the GNU-built callers
# reach the very DLL that ships, under its own name, vozora.dll. This tree's
# own GNU build, vozora-mingw.dll, is built aside, in gnu-names/, only to read
# the GNU names from. Its tests run in the
# Microsoft-ABI tree (tests/msvc).
add_subdirectory(suite)
add_subdirectory(src)
set_target_properties(vozora PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/gnu-names)

set(def ${PROJECT_BINARY_DIR}/gnu-names/vozora.def)
set(import_library ${PROJECT_BINARY_DIR}/lib/libvozora-gnu-names.a)
add_custom_command(
  OUTPUT ${import_library} ${PROJECT_BINARY_DIR}/bin/vozora.dll
  COMMAND ${PROJECT_SOURCE_DIR}/cmake/gnu_names_def.sh ${VOZORA_OBJDUMP} ${VOZORA_CXXFILT} ${VOZORA_UNDNAME}
          $<TARGET_FILE:vozora> ${VOZORA_MSVC_DLL} ${def}
  # Named from its own folder: dlltool makes the library's symbols of the name
  # it is given, and they stay in the programs linked against it.
  COMMAND ${VOZORA_DLLTOOL} -d ${def} -l libvozora-gnu-names.a
  COMMAND ${CMAKE_COMMAND} -E copy ${VOZORA_MSVC_DLL} ${PROJECT_BINARY_DIR}/bin/vozora.dll
  DEPENDS vozora ${VOZORA_MSVC_DLL} ${PROJECT_SOURCE_DIR}/cmake/gnu_names_def.sh
          ${PROJECT_SOURCE_DIR}/cmake/export_names.sh
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/lib
  COMMENT "GNU names for the Microsoft-ABI vozora.dll")
add_custom_target(vozora_msvc_gnu_names DEPENDS ${import_library})

add_library(vozora_msvc SHARED IMPORTED GLOBAL)
set_target_properties(vozora_msvc PROPERTIES
  IMPORTED_LOCATION ${PROJECT_BINARY_DIR}/bin/vozora.dll
  IMPORTED_IMPLIB ${import_library}
  INTERFACE_INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/include)
add_dependencies(vozora_msvc vozora_msvc_gnu_names)
target_link_libraries(vozora_dll INTERFACE vozora_msvc)

# The probe, the test programs and the benchmarks.
include(cmake/VozoraMingwPrograms.cmake)
