# The tests of what a tree ships, added by one function for both flavours.
include_guard(GLOBAL)
include(${PROJECT_SOURCE_DIR}/tests/wine/wine_tests.cmake)

# Adds, for the flavour of this tree: the export table of vozora.dll against
# its checked-in lists (tests/abi/exports, tests/abi/exports-msvc); the C
# runtime it imports; the version resources of MODULES (paths or generator
# expressions of the modules it ships); the command line of the probe
# PROBE; a caller's project built against the installed CMake package and
# run; and the two zips.
function(vozora_add_package_tests)
  cmake_parse_arguments(ARG "" "PROBE" "MODULES" ${ARGN})
  set(tests ${PROJECT_SOURCE_DIR}/tests)
  if(VOZORA_FLAVOUR STREQUAL "msvc")
    set(demangler ${VOZORA_UNDNAME})
    set(export_lists ${tests}/abi/exports-msvc)
    set(runtime_dlls "UCRTBASE.DLL;VCRUNTIME140.DLL")
    # This toolchain brings no runtime; the caller takes the build's own.
    set(caller_runtime $<TARGET_FILE:vozora_msvc_runtime>)
  else()
    set(demangler ${VOZORA_CXXFILT})
    set(export_lists ${tests}/abi/exports)
    set(runtime_dlls MSVCRT.DLL)
    set(caller_runtime)
  endif()

  add_test(NAME abi_exports
           COMMAND ${tests}/abi/check_exports.sh ${VOZORA_OBJDUMP} ${demangler} $<TARGET_FILE:vozora> ${export_lists})
  add_test(NAME abi_imports
           COMMAND ${CMAKE_COMMAND} -DDLL=$<TARGET_FILE:vozora> -DOBJDUMP=${VOZORA_OBJDUMP} "-DRUNTIME_DLLS=${runtime_dlls}"
                   -P ${tests}/abi/check_imports.cmake)
  add_test(NAME abi_version_resources
           COMMAND ${tests}/abi/check_version_resources.sh ${VOZORA_OBJDUMP} ${PROJECT_VERSION} ${ARG_MODULES})
  vozora_add_wine_test(probe_cli COMMAND ${tests}/tools/probe_cli_test.sh ${ARG_PROBE} ${PROJECT_VERSION})
  vozora_add_wine_test(consumer_package
                       COMMAND ${tests}/consumer/run_consumer_test.sh ${PROJECT_BINARY_DIR} ${tests}/consumer
                               ${CMAKE_TOOLCHAIN_FILE} ${PROJECT_VERSION} ${caller_runtime})
  add_test(NAME package_zip
           COMMAND ${tests}/consumer/check_package_zip.sh ${PROJECT_BINARY_DIR} ${VOZORA_PACKAGE_NAME} ${VOZORA_FLAVOUR})
endfunction()
