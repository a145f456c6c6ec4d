# The tests of what a tree ships, added by one function for both flavours.
include_guard(GLOBAL)
include(${PROJECT_SOURCE_DIR}/tests/wine/wine_tests.cmake)

# Adds, for the flavour of this tree: the export table of vozora.dll against
# its checked-in lists (tests/abi/exports, tests/abi/exports-msvc); the C
# runtime it imports; the version resources of MODULES (paths or generator
# expressions of the modules it ships); the command line of the probe
# PROBE; and, from the two zips unpacked as a user would: their contents,
# the example project built and run, a deliberate crash inside vozora.dll
# whose backtrace names the function and source file, and a project of the
# other flavour's compiler stopped at find_package.
function(vozora_add_package_tests)
  cmake_parse_arguments(ARG "" "PROBE" "MODULES" ${ARGN})
  set(tests ${PROJECT_SOURCE_DIR}/tests)
  if(VOZORA_FLAVOUR STREQUAL "msvc")
    set(demangler ${VOZORA_UNDNAME})
    set(export_lists ${tests}/abi/exports-msvc)
    set(runtime_dlls "UCRTBASE.DLL;VCRUNTIME140.DLL")
    # This toolchain brings no runtime; the caller takes the build's own.
    set(caller_runtime $<TARGET_FILE:vozora_msvc_runtime>)
    set(other_toolchain ${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake)
  else()
    set(demangler ${VOZORA_CXXFILT})
    set(export_lists ${tests}/abi/exports)
    set(runtime_dlls MSVCRT.DLL)
    set(caller_runtime)
    set(other_toolchain ${PROJECT_SOURCE_DIR}/cmake/clang-msvc-x86_64.cmake)
  endif()

  add_test(NAME abi_exports
           COMMAND ${tests}/abi/check_exports.sh ${VOZORA_OBJDUMP} ${demangler} $<TARGET_FILE:vozora> ${export_lists})
  add_test(NAME abi_imports
           COMMAND ${CMAKE_COMMAND} -DDLL=$<TARGET_FILE:vozora> -DOBJDUMP=${VOZORA_OBJDUMP} "-DRUNTIME_DLLS=${runtime_dlls}"
                   -P ${tests}/abi/check_imports.cmake)
  add_test(NAME abi_version_resources
           COMMAND ${tests}/abi/check_version_resources.sh ${VOZORA_OBJDUMP} ${PROJECT_VERSION} ${ARG_MODULES})
  vozora_add_wine_test(probe_cli COMMAND ${tests}/tools/probe_cli_test.sh ${ARG_PROBE} ${PROJECT_VERSION})
  # It clears and sets the installation settings of the tests' session.
  set_tests_properties(probe_cli PROPERTIES RESOURCE_LOCK installation_settings)
  vozora_add_wine_test(consumer_package
                       COMMAND ${tests}/consumer/run_consumer_test.sh ${PROJECT_BINARY_DIR} ${VOZORA_PACKAGE_NAME}
                               ${CMAKE_TOOLCHAIN_FILE} ${PROJECT_VERSION} ${caller_runtime})
  add_test(NAME package_zip
           COMMAND ${tests}/consumer/check_package_zip.sh ${PROJECT_BINARY_DIR} ${VOZORA_PACKAGE_NAME} ${VOZORA_FLAVOUR})
  vozora_add_wine_test(package_crash_backtrace
                       COMMAND ${tests}/package/crash_backtrace.sh ${PROJECT_BINARY_DIR} ${VOZORA_PACKAGE_NAME}
                               ${CMAKE_TOOLCHAIN_FILE} ${caller_runtime})
  add_test(NAME package_wrong_flavour
           COMMAND ${tests}/package/wrong_flavour.sh ${PROJECT_BINARY_DIR} ${VOZORA_PACKAGE_NAME} ${other_toolchain})
endfunction()
