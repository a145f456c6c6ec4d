# Microsoft C++ ABI on the Universal CRT. Each module links the project's
# start-up and allocation code (runtime/msvc) for its kind.
function(vozora_use_runtime target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_link_libraries(${target} PRIVATE vozora_msvc_program_runtime)
    # Named, so the linker never looks for another start-up in the import libraries.
    target_link_options(${target} PRIVATE -Wl,/entry:mainCRTStartup -Wl,/subsystem:console)
  else()
    target_link_libraries(${target} PRIVATE vozora_msvc_dll_runtime)
  endif()
endfunction()
