# Shared build rules for the library, the suite stand-ins and the tests.

# Warnings we hold our own code to.
add_library(vozora_warnings INTERFACE)
target_compile_options(vozora_warnings INTERFACE -Wall -Wextra)

# The runtime support libraries go into each module, so the DLLs import only
# Windows system DLLs, msvcrt and each other.
set(VOZORA_STATIC_RUNTIME -static-libgcc -static-libstdc++
    -Wl,-Bstatic,--whole-archive -lwinpthread -Wl,--no-whole-archive,-Bdynamic)

# A DLL named exactly NAME.dll with the import library NAME.dll.a.
function(vozora_add_dll name)
  cmake_parse_arguments(ARG "" "DEFINE" "SOURCES" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "" IMPORT_PREFIX "")
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINE})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE vozora_warnings)
  target_link_options(${name} PRIVATE ${VOZORA_STATIC_RUNTIME})
  install(TARGETS ${name} RUNTIME DESTINATION bin ARCHIVE DESTINATION lib)
endfunction()
