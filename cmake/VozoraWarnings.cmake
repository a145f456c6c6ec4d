# Warnings the project holds its code to, in the Windows and the native build.

# Every program and library of the project.
add_library(vozora_warnings INTERFACE)
target_compile_options(vozora_warnings INTERFACE -Wall -Wextra $<$<BOOL:${VOZORA_WERROR}>:-Werror>)

# The library's and the stand-ins' own code, held to more.
add_library(vozora_strict_warnings INTERFACE)
target_compile_options(vozora_strict_warnings INTERFACE -Wshadow -Wconversion -Wpedantic)
target_link_libraries(vozora_strict_warnings INTERFACE vozora_warnings)
