# GNU C++ ABI on msvcrt. The runtime support libraries go into each module,
# so the DLLs import only Windows system DLLs, msvcrt and each other.
function(vozora_use_runtime target)
  target_link_options(${target} PRIVATE -static)
endfunction()
