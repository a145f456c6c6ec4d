# Cross-build for 64-bit Windows with Debian's MinGW-w64 (posix threads flavour).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   ${_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triple}-g++-posix)
set(CMAKE_RC_COMPILER  ${_triple}-windres)
set(CMAKE_AR           ${_triple}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB       ${_triple}-ranlib CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

find_program(VOZORA_WINE NAMES wine wine64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VOZORA_WINE})

# The runtime support libraries (libgcc, libstdc++, winpthread) go into each
# module, so DLLs and programs import only Windows system DLLs, msvcrt and
# each other; a caller's project built with this file gets the same.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

# Wine's debugger reads DWARF 4, not the compiler's default DWARF 5. Paths
# below the source root are recorded relative to it, the compiles' working
# folder (the build tree, mapped last, so it wins) as the root itself, and
# the link stamps no time: a build of one commit comes out the same wherever
# it is made (and whenever, with SOURCE_DATE_EPOCH set: see src/CMakeLists.txt).
# The flags are command-line text: a path in them is quoted, or a blank in it
# would split it.
set(CMAKE_C_FLAGS_INIT
    "-gdwarf-4 \"-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.\" \"-ffile-prefix-map=${CMAKE_BINARY_DIR}=.\"")
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT}")
