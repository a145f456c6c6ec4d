# The MinGW side beside a Microsoft-ABI tree, in mingw-side/ (its own module is
# cmake/VozoraMingwSideTree.cmake): first the suite
# stand-ins, which vozora.dll links against; then, once vozora.dll exists,
# the GoogleTest programs and the probe, linked against it by GNU names.
include(ExternalProject)

set(VOZORA_MINGW_SIDE ${PROJECT_BINARY_DIR}/mingw-side)
set(VOZORA_STAND_INS Zavo32 vezuvo Varedev divo32)
set(stand_in_dlls "")
set(stand_in_import_libraries "")
foreach(name IN LISTS VOZORA_STAND_INS)
  list(APPEND stand_in_dlls ${VOZORA_MINGW_SIDE}/bin/${name}.dll)
  list(APPEND stand_in_import_libraries ${VOZORA_MINGW_SIDE}/lib/${name}.dll.a)
endforeach()

ExternalProject_Add(mingw_side
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${VOZORA_MINGW_SIDE}
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
             -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
             -DVOZORA_WERROR=${VOZORA_WERROR}
             -DBUILD_TESTING=${BUILD_TESTING}
             -DVOZORA_BUILD_BENCH=${VOZORA_BUILD_BENCH}
             -DVOZORA_TREE=mingw-side
             -DVOZORA_MSVC_DLL=${PROJECT_BINARY_DIR}/bin/vozora.dll
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target ${VOZORA_STAND_INS}
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${stand_in_dlls} ${stand_in_import_libraries}
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD ON)

# The stand-ins beside this tree's programs, so Wine finds them.
foreach(name IN LISTS VOZORA_STAND_INS)
  add_library(${name} SHARED IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    IMPORTED_LOCATION ${VOZORA_MINGW_SIDE}/bin/${name}.dll
    IMPORTED_IMPLIB ${VOZORA_MINGW_SIDE}/lib/${name}.dll.a)
  add_dependencies(${name} mingw_side)
  install(FILES ${VOZORA_MINGW_SIDE}/bin/${name}.dll COMPONENT suite DESTINATION bin)
endforeach()
add_custom_target(stand_ins_beside_programs ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/bin
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${stand_in_dlls} ${PROJECT_BINARY_DIR}/bin
  DEPENDS mingw_side)

# The rest of the MinGW side, against this tree's vozora.dll; the probe and
# the helper program the demo starts (built with the tests) join the
# programs in bin/.
set(probe ${VOZORA_MINGW_SIDE}/bin/vozora-probe.exe)
set(side_programs ${probe})
if(BUILD_TESTING)
  list(APPEND side_programs ${VOZORA_MINGW_SIDE}/bin/process_helper.exe)
endif()
add_custom_target(mingw_side_programs ALL
  COMMAND ${CMAKE_COMMAND} --build ${VOZORA_MINGW_SIDE}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${side_programs} ${PROJECT_BINARY_DIR}/bin
  DEPENDS mingw_side
  USES_TERMINAL)
add_dependencies(mingw_side_programs vozora)
install(PROGRAMS ${probe} DESTINATION bin)
