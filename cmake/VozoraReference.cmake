# What the zips hold for the programmers who link the library: the reference
# pages made from the comments of include/vozora.h (docs/zip/Doxyfile.in), which
# fail the build when a member has no comment of its own, and the short
# README.txt of docs/zip/README.txt.in.
find_program(VOZORA_DOXYGEN NAMES doxygen REQUIRED)

# The MinGW flavour's DLL, which the user's README names in both zips.
if(VOZORA_FLAVOUR STREQUAL "mingw")
  set(VOZORA_MINGW_DLL ${VOZORA_DLL_NAME}.dll)
else()
  set(VOZORA_MINGW_DLL ${VOZORA_OTHER_DLL_NAME}.dll)
endif()

set(VOZORA_REFERENCE_DIR ${PROJECT_BINARY_DIR}/reference)
configure_file(docs/zip/Doxyfile.in ${PROJECT_BINARY_DIR}/Doxyfile @ONLY)
set(reference_index ${VOZORA_REFERENCE_DIR}/html/index.html)
add_custom_command(
  OUTPUT ${reference_index}
  # Made afresh: a page of a member that is gone must not stay behind.
  COMMAND ${PROJECT_SOURCE_DIR}/docs/zip/make_reference.sh ${VOZORA_DOXYGEN} ${PROJECT_BINARY_DIR}/Doxyfile
          ${PROJECT_SOURCE_DIR} ${VOZORA_REFERENCE_DIR}
  DEPENDS ${PROJECT_SOURCE_DIR}/include/vozora.h ${PROJECT_SOURCE_DIR}/docs/zip/Doxyfile.in ${PROJECT_SOURCE_DIR}/docs/zip/reference.md
          ${PROJECT_SOURCE_DIR}/docs/zip/make_reference.sh
  COMMENT "Reference pages of vozora.h (a member without a comment fails here)")
add_custom_target(vozora_reference ALL DEPENDS ${reference_index})
install(DIRECTORY ${VOZORA_REFERENCE_DIR}/html/ DESTINATION doc/reference)

# This zip's own files, as the README lists them.
if(VOZORA_FLAVOUR STREQUAL "msvc")
  set(VOZORA_README_DLL ${VOZORA_DLL_NAME}.dll)
  set(VOZORA_README_IMPORT_LIBRARY ${VOZORA_DLL_NAME}.lib)
  set(VOZORA_README_DEBUGGER "Visual Studio's, WinDbg")
  string(CONCAT VOZORA_README_FLAVOUR_FILES
         "  cmake\\clang-msvc-x86_64.cmake: the toolchain file for a cross-build on Debian\n"
         "  lib\\vozora_msvc_runtime.lib, runtime\\msvc\\include\\: the start-up code and thin\n"
         "      C++ headers that such a build takes in place of a Microsoft runtime\n")
  string(CONCAT VOZORA_README_LINK
         "cl /MD /EHsc /I \"<folder>\\include\" my_program.cpp \"<folder>\\lib\\vozora.lib\"")
else()
  set(VOZORA_README_DLL ${VOZORA_MINGW_DLL})
  set(VOZORA_README_IMPORT_LIBRARY ${VOZORA_MINGW_DLL}.a)
  set(VOZORA_README_DEBUGGER "gdb, Wine's")
  string(CONCAT VOZORA_README_FLAVOUR_FILES
         "  cmake\\mingw-w64-x86_64.cmake: the toolchain file for a cross-build on Debian\n"
         "  lib\\pkgconfig\\vozora.pc: the flags for builds without CMake\n")
  string(CONCAT VOZORA_README_LINK
         "g++ -I\"<folder>/include\" my_program.cpp \"<folder>/lib/${VOZORA_README_IMPORT_LIBRARY}\" -static\n"
         "(-static puts GCC's own runtime into the program).")
endif()
set(VOZORA_README_DEBUG_FILE ${VOZORA_DEBUG_FILE})
string(REPLACE "/" "\\" VOZORA_README_CMAKE_DIR ${VOZORA_CMAKE_DIR})
configure_file(docs/zip/README.txt.in ${PROJECT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION .)
