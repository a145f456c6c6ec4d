# The installed tree as a CMake package, and a zip of it.
include(CMakePackageConfigHelpers)

# The header carries the version too; both must say the same.
file(STRINGS ${PROJECT_SOURCE_DIR}/include/vozora.h header_version REGEX "^#define VOZORA_VERSION ")
if(NOT header_version MATCHES "\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "VOZORA_VERSION in include/vozora.h is not ${PROJECT_VERSION}")
endif()

set(VOZORA_CMAKE_DIR lib/cmake/vozora)
install(FILES include/vozora.h DESTINATION include)
install(EXPORT vozoraTargets NAMESPACE vozora:: DESTINATION ${VOZORA_CMAKE_DIR})
configure_package_config_file(cmake/vozoraConfig.cmake.in ${PROJECT_BINARY_DIR}/vozoraConfig.cmake
                              INSTALL_DESTINATION ${VOZORA_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/vozoraConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vozoraConfig.cmake ${PROJECT_BINARY_DIR}/vozoraConfigVersion.cmake
        DESTINATION ${VOZORA_CMAKE_DIR})
install(FILES README.md DESTINATION .)

set(CPACK_PACKAGE_NAME vozora)
set(CPACK_PACKAGE_VENDOR "The vozora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Common utility library of the suite (Windows x86-64)")
# vozora-<version>-win64-mingw.zip or vozora-<version>-win64-msvc.zip.
set(CPACK_SYSTEM_NAME win64-${VOZORA_FLAVOUR})
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
