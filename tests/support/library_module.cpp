#include "tests/support/library_module.h"

namespace vozora_test {

const char* const kLibraryDll = VOZORA_TEST_LIBRARY_DLL;

HMODULE LibraryModule() { return ::GetModuleHandleA(kLibraryDll); }

}  // namespace vozora_test
