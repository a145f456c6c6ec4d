// The vozora DLL that this test program runs against: vozora-mingw.dll in the
// MinGW tree, the Microsoft-ABI vozora.dll on that tree's MinGW side.
#ifndef VOZORA_TESTS_SUPPORT_LIBRARY_MODULE_H
#define VOZORA_TESTS_SUPPORT_LIBRARY_MODULE_H

#include "platform/windows_support.h"

namespace vozora_test {

// Its file name, as the program's import table names it.
extern const char* const kLibraryDll;

// The loaded DLL; a test program always has it loaded.
HMODULE LibraryModule();

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_LIBRARY_MODULE_H
