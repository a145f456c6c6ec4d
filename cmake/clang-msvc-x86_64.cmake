# Cross-build for 64-bit Windows with the Microsoft C++ ABI: clang-14 in MSVC
# mode, lld-link, and the Windows and C runtime headers and import libraries
# of Debian's libwine-dev. The C runtime is the Universal CRT (ucrtbase.dll,
# vcruntime140.dll), as for Microsoft /MD programs. Thin C++ headers over the
# C headers stand in for the C++ standard library, which does not exist for
# this target here.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_target x86_64-pc-windows-msvc)
set(CMAKE_C_COMPILER   clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET ${_target})
set(CMAKE_CXX_COMPILER_TARGET ${_target})
set(CMAKE_RC_COMPILER  llvm-rc-14)
set(CMAKE_AR           /usr/bin/llvm-ar-14 CACHE FILEPATH "")
set(CMAKE_RANLIB       /usr/bin/llvm-ranlib-14 CACHE FILEPATH "")
set(CMAKE_LINKER       /usr/bin/lld-link-14 CACHE FILEPATH "")
set(CMAKE_MT           "" CACHE FILEPATH "")

set(_wine_include /usr/include/wine/wine)
set(VOZORA_WINE_IMPORT_LIBRARIES /usr/lib/x86_64-linux-gnu/wine/x86_64-windows)
set(VOZORA_MSVC_CXX_HEADERS ${CMAKE_CURRENT_LIST_DIR}/../runtime/msvc/include)

# Clang-14 does not know the intrinsic that Wine's winnt.h names; Wine
# supplies its own under this name.
set(_defines "-D_UCRT -D_InterlockedCompareExchange128=__wine_InterlockedCompareExchange128")
set(_system_headers "-nostdlibinc -isystem ${_wine_include}/msvcrt -isystem ${_wine_include}/windows")
# Paths below the source root are recorded relative to it, the compiles'
# working folder (the build tree, mapped last, so it wins) as the root itself.
# The flags are command-line text: a path in them is quoted, or a blank in it
# would split it.
set(_reproducible "\"-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.\" \"-ffile-prefix-map=${CMAKE_BINARY_DIR}=.\"")
set(CMAKE_C_FLAGS_INIT "${_system_headers} ${_defines} ${_reproducible}")
set(CMAKE_CXX_FLAGS_INIT "-isystem \"${VOZORA_MSVC_CXX_HEADERS}\" ${_system_headers} ${_defines} ${_reproducible}")
set(CMAKE_RC_FLAGS_INIT "-I ${_wine_include}/windows")

# No Microsoft libraries exist here: the runtime's import libraries are named
# explicitly and the start-up code is the project's own.
set(_link "-fuse-ld=lld-link -nostdlib -Wl,/nodefaultlib -Wno-unused-command-line-argument")
# No time stamp; the module names its PDB by file name only, so the debugger
# finds it beside the module; the PDB's source paths hang off a fixed root.
string(APPEND _link " -Wl,/Brepro -Wl,/pdbaltpath:%_PDB% -Wl,/pdbsourcepath:C:/vozora")
# Named, so the linker never looks for another start-up in the import libraries.
set(CMAKE_EXE_LINKER_FLAGS_INIT "${_link} -Wl,/entry:mainCRTStartup -Wl,/subsystem:console")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${_link}")
set(_runtime_libraries "")
foreach(_library vcruntime140 ucrtbase kernel32 user32 advapi32)
  string(APPEND _runtime_libraries " ${VOZORA_WINE_IMPORT_LIBRARIES}/lib${_library}.a")
endforeach()
# A project outside this tree (a caller's) takes the runtime support library
# that this tree built: the one a zip carries beside this file, or one it names.
if(NOT VOZORA_MSVC_RUNTIME AND EXISTS ${CMAKE_CURRENT_LIST_DIR}/../lib/vozora_msvc_runtime.lib)
  set(VOZORA_MSVC_RUNTIME ${CMAKE_CURRENT_LIST_DIR}/../lib/vozora_msvc_runtime.lib)
endif()
if(VOZORA_MSVC_RUNTIME)
  string(PREPEND _runtime_libraries "\"${VOZORA_MSVC_RUNTIME}\" ")
endif()
set(CMAKE_C_STANDARD_LIBRARIES "${_runtime_libraries}")
set(CMAKE_CXX_STANDARD_LIBRARIES "${_runtime_libraries}")
# Compiler checks cannot link a program before the project's start-up code exists.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_FIND_ROOT_PATH ${VOZORA_WINE_IMPORT_LIBRARIES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

find_program(VOZORA_WINE NAMES wine wine64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VOZORA_WINE})
