# Two install components, each with a zip of its own: "library" (the
# default: the DLL, its import library, the header, the CMake package and the
# probe), which is what a suite installation gets, and "suite" (the stand-in
# suite DLLs and their import libraries), which only a machine without the
# suite needs, to run the library at all.
include(CMakePackageConfigHelpers)

# The installed header names the build's version, as the DLL does.
file(READ include/vozora.h header)
string(REGEX REPLACE "(#define VOZORA_VERSION )\"[^\"]*\"" "\\1\"${VOZORA_BUILD_VERSION}\"" header "${header}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/include/vozora.h CONTENT "${header}" @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/include/vozora.h DESTINATION include)
install(EXPORT vozoraTargets NAMESPACE vozora:: DESTINATION ${VOZORA_CMAKE_DIR} COMPONENT library)
# The package refuses a project of the other flavour and names its zip, and
# one of a compiler for another system, naming the toolchain file that the
# zip carries for a cross-build on Debian (with what that needs beyond
# Debian's packages: for the Microsoft ABI, the start-up code and thin C++
# headers that a Microsoft toolchain would bring, as this tree builds them).
if(VOZORA_FLAVOUR STREQUAL "msvc")
  set(VOZORA_FLAVOUR_COMPILERS "the Microsoft C++ compiler or another of its ABI (clang-cl, clang for *-windows-msvc)")
  set(VOZORA_TOOLCHAIN_PACKAGES "clang-14 lld-14 llvm-14 libwine-dev, and wine to run the program")
  install(TARGETS vozora_msvc_runtime ARCHIVE DESTINATION lib)
  install(DIRECTORY runtime/msvc/include/ DESTINATION runtime/msvc/include)
else()
  set(VOZORA_FLAVOUR_COMPILERS "MinGW-w64 (GCC, or clang for *-windows-gnu)")
  set(VOZORA_TOOLCHAIN_PACKAGES "g++-mingw-w64-x86-64-posix, and wine to run the program")
  # For builds without CMake; its prefix is where the zip was unpacked.
  configure_file(cmake/vozora.pc.in ${PROJECT_BINARY_DIR}/vozora.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/vozora.pc DESTINATION lib/pkgconfig)
endif()
install(FILES cmake/${VOZORA_TOOLCHAIN_FILE} DESTINATION cmake)
configure_package_config_file(cmake/vozoraConfig.cmake.in ${PROJECT_BINARY_DIR}/vozoraConfig.cmake
                              INSTALL_DESTINATION ${VOZORA_CMAKE_DIR})
# The version file turns down a project of the other flavour, so that find_package takes that
# flavour's package where both are installed in one prefix, and names it where it is missing.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/vozoraVersionNumbers.cmake
                                 VERSION ${VOZORA_NUMERIC_VERSION} COMPATIBILITY SameMajorVersion)
file(READ ${PROJECT_BINARY_DIR}/vozoraVersionNumbers.cmake VOZORA_VERSION_NUMBERS_CHECK)
configure_file(cmake/vozoraConfigVersion.cmake.in ${PROJECT_BINARY_DIR}/vozoraConfigVersion.cmake @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vozoraConfig.cmake ${PROJECT_BINARY_DIR}/vozoraConfigVersion.cmake
        DESTINATION ${VOZORA_CMAKE_DIR})
install(FILES README.md CHANGELOG.md THIRD-PARTY-NOTICES DESTINATION .)
# The reference pages and the README of the programmers who link the library.
include(cmake/VozoraReference.cmake)
# The stand-ins are MinGW-built too, so the notices go with them.
install(FILES CHANGELOG.md THIRD-PARTY-NOTICES DESTINATION . COMPONENT suite)
# A caller's project that builds against the unpacked zip as it stands.
install(DIRECTORY examples/consumer/ DESTINATION example)

set(CPACK_PACKAGE_NAME vozora)
set(CPACK_PACKAGE_VENDOR "The vozora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Common utility library of the suite (Windows x86-64)")
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
# The library's zip is VOZORA_PACKAGE_NAME.zip, the stand-ins'
# VOZORA_PACKAGE_NAME-suite-stand-ins.zip; both unpack into one folder.
set(CPACK_PACKAGE_FILE_NAME ${VOZORA_PACKAGE_NAME})
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING IGNORE)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_ARCHIVE_LIBRARY_FILE_NAME ${VOZORA_PACKAGE_NAME})
set(CPACK_ARCHIVE_SUITE_FILE_NAME ${VOZORA_PACKAGE_NAME}-suite-stand-ins)
include(CPack)
