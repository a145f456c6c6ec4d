# The tests of what a tree ships, added by one function for both flavours.
include_guard(GLOBAL)
include(${PROJECT_SOURCE_DIR}/tests/wine/wine_tests.cmake)

# Adds, for the flavour of this tree: the export table of its vozora DLL
# against its checked-in lists (tests/abi/exports, one spelling for both); the C
# runtime it imports; the version resources of MODULES (paths or generator
# expressions of the modules it ships); the command line of the probe
# PROBE; and, from the two zips unpacked as a user would: their contents,
# the example project built in every configuration with the zip's toolchain
# file and run (and, for MinGW, built with the zip's pkg-config file), a
# deliberate crash inside the DLL whose backtrace names the function and
# source file, and projects of the other flavour's compiler and of a native
# compiler stopped at find_package. With OTHER_FLAVOUR_TREE, a build tree of
# the other flavour, the example also shows the two flavours side by side:
# a program of one beside the other's DLLs does not start, and one folder
# with both zips serves a program of each.
function(vozora_add_package_tests)
  cmake_parse_arguments(ARG "" "PROBE;OTHER_FLAVOUR_TREE" "MODULES" ${ARGN})
  set(tests ${PROJECT_SOURCE_DIR}/tests)
  if(VOZORA_FLAVOUR STREQUAL "msvc")
    set(demangler ${VOZORA_UNDNAME})
    set(runtime_dlls "UCRTBASE.DLL;VCRUNTIME140.DLL")
    # This toolchain brings no runtime; the caller takes the build's own.
    set(caller_runtime $<TARGET_FILE:vozora_msvc_runtime>)
  else()
    set(demangler ${VOZORA_CXXFILT})
    set(runtime_dlls MSVCRT.DLL)
    set(caller_runtime)
  endif()
  list(GET runtime_dlls 0 runtime_dll)

  add_test(NAME abi_exports
           COMMAND ${tests}/abi/check_exports.sh ${VOZORA_OBJDUMP} ${demangler} $<TARGET_FILE:vozora> ${tests}/abi/exports)
  add_test(NAME abi_imports
           COMMAND ${CMAKE_COMMAND} -DDLL=$<TARGET_FILE:vozora> -DOBJDUMP=${VOZORA_OBJDUMP} "-DRUNTIME_DLLS=${runtime_dlls}"
                   -P ${tests}/abi/check_imports.cmake)
  add_test(NAME abi_version_resources
           COMMAND ${tests}/abi/check_version_resources.sh ${VOZORA_OBJDUMP} ${VOZORA_BUILD_VERSION}
                   ${VOZORA_NUMERIC_VERSION}.${VOZORA_BUILD_NUMBER} ${VOZORA_FLAVOUR_TITLE} ${VOZORA_OTHER_FLAVOUR_TITLE} ${ARG_MODULES})
  vozora_add_wine_test(probe_cli COMMAND ${tests}/tools/probe_cli_test.sh ${ARG_PROBE} ${VOZORA_BUILD_VERSION}
                                         ${VOZORA_FLAVOUR_TITLE})
  # It clears and sets the installation settings of the tests' session.
  set_tests_properties(probe_cli PROPERTIES RESOURCE_LOCK installation_settings)
  set(other_flavour)
  if(ARG_OTHER_FLAVOUR_TREE)
    set(other_flavour ${ARG_OTHER_FLAVOUR_TREE} ${VOZORA_OTHER_PACKAGE_NAME} ${VOZORA_OTHER_TOOLCHAIN_FILE}
                      ${VOZORA_OTHER_DLL_NAME}.dll)
  endif()
  vozora_add_wine_test(consumer_package
                       COMMAND ${tests}/consumer/run_consumer_test.sh ${PROJECT_BINARY_DIR} ${VOZORA_PACKAGE_NAME}
                               ${VOZORA_TOOLCHAIN_FILE} ${VOZORA_BUILD_VERSION} ${runtime_dll} ${VOZORA_DLL_NAME}.dll
                               ${VOZORA_DEBUG_FILE} ${VOZORA_OBJDUMP} ${VOZORA_READOBJ} ${other_flavour})
  if(VOZORA_FLAVOUR STREQUAL "mingw")
    vozora_add_wine_test(package_pkg_config
                         COMMAND ${tests}/consumer/run_pkg_config_test.sh ${PROJECT_BINARY_DIR} ${VOZORA_PACKAGE_NAME}
                                 ${VOZORA_BUILD_VERSION} ${CMAKE_CXX_COMPILER} ${VOZORA_DLL_NAME}.dll)
  endif()
  add_test(NAME package_zip
           COMMAND ${tests}/consumer/check_package_zip.sh ${PROJECT_BINARY_DIR} ${VOZORA_PACKAGE_NAME} ${VOZORA_FLAVOUR}
                   ${VOZORA_DLL_NAME} ${VOZORA_DEBUG_FILE} ${VOZORA_CMAKE_DIR})
  vozora_add_wine_test(package_crash_backtrace
                       COMMAND ${tests}/package/crash_backtrace.sh ${PROJECT_BINARY_DIR} ${VOZORA_PACKAGE_NAME}
                               ${CMAKE_TOOLCHAIN_FILE} ${VOZORA_DLL_NAME} ${caller_runtime})
  add_test(NAME package_wrong_flavour
           COMMAND ${tests}/package/refused_compiler.sh ${PROJECT_BINARY_DIR} ${VOZORA_PACKAGE_NAME} wrong-flavour-test
                   "Take ${VOZORA_OTHER_PACKAGE_NAME}.zip instead" --
                   -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/${VOZORA_OTHER_TOOLCHAIN_FILE})
  # The compiler the scripts install for the native build; no toolchain file.
  add_test(NAME package_native_compiler
           COMMAND ${tests}/package/refused_compiler.sh ${PROJECT_BINARY_DIR} ${VOZORA_PACKAGE_NAME} native-compiler-test
                   "builds programs for Linux"
                   "-DCMAKE_TOOLCHAIN_FILE=\"<root>/cmake/${VOZORA_TOOLCHAIN_FILE}\"" --
                   -DCMAKE_CXX_COMPILER=${VOZORA_NATIVE_CXX})
endfunction()
