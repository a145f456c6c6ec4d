// What a loaded module imports, read from its import directory in memory.
#ifndef VOZORA_TESTS_SUPPORT_MODULE_IMPORTS_H
#define VOZORA_TESTS_SUPPORT_MODULE_IMPORTS_H

#include <string>
#include <vector>

#include "platform/windows_support.h"

namespace vozora_test {

// Every function that module imports by name, as "DLL!name".
std::vector<std::string> ImportedFunctions(HMODULE module);

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_MODULE_IMPORTS_H
