# Two install components, each with a zip of its own: "library" (the
# default: the DLL, its import library, the header, the CMake package and the
# probe), which is what a suite installation gets, and "suite" (the stand-in
# suite DLLs and their import libraries), which only a machine without the
# suite needs, to run the library at all.
include(CMakePackageConfigHelpers)

# The header carries the version too; both must say the same.
file(STRINGS ${PROJECT_SOURCE_DIR}/include/vozora.h header_version REGEX "^#define VOZORA_VERSION ")
if(NOT header_version MATCHES "\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "VOZORA_VERSION in include/vozora.h is not ${PROJECT_VERSION}")
endif()

set(VOZORA_CMAKE_DIR lib/cmake/vozora)
install(FILES include/vozora.h DESTINATION include)
install(EXPORT vozoraTargets NAMESPACE vozora:: DESTINATION ${VOZORA_CMAKE_DIR} COMPONENT library)
# The package refuses a project of the other flavour and names its zip.
if(VOZORA_FLAVOUR STREQUAL "msvc")
  set(VOZORA_FLAVOUR_TITLE "Microsoft-ABI")
  set(VOZORA_FLAVOUR_COMPILERS "the Microsoft C++ compiler or another of its ABI (clang-cl, clang for *-windows-msvc)")
  set(other_flavour mingw)
else()
  set(VOZORA_FLAVOUR_TITLE "MinGW")
  set(VOZORA_FLAVOUR_COMPILERS "MinGW-w64 (GCC, or clang for *-windows-gnu)")
  set(other_flavour msvc)
endif()
string(REPLACE "-${VOZORA_FLAVOUR}" "-${other_flavour}" VOZORA_OTHER_PACKAGE_NAME ${VOZORA_PACKAGE_NAME})
configure_package_config_file(cmake/vozoraConfig.cmake.in ${PROJECT_BINARY_DIR}/vozoraConfig.cmake
                              INSTALL_DESTINATION ${VOZORA_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/vozoraConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vozoraConfig.cmake ${PROJECT_BINARY_DIR}/vozoraConfigVersion.cmake
        DESTINATION ${VOZORA_CMAKE_DIR})
install(FILES README.md CHANGELOG.md THIRD-PARTY-NOTICES DESTINATION .)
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
