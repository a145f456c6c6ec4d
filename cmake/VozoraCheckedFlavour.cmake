# The checked flavour (preset windows-checked): undefined behaviour stops the
# program at the faulting instruction, stack buffers carry canaries and the
# runtime's string and memory functions check the sizes they can see. Trap
# mode needs no sanitizer runtime, which MinGW-w64 does not have; the stack
# protector's library goes in statically like the rest of the runtime.
option(VOZORA_CHECKED "Build with undefined-behaviour traps, stack protector and fortified runtime calls" OFF)
if(VOZORA_CHECKED)
  add_compile_options(-fsanitize=undefined -fsanitize-undefined-trap-on-error -fstack-protector-strong
                      -D_FORTIFY_SOURCE=2)
  add_link_options(-fstack-protector-strong)
endif()
