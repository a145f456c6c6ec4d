// What a loaded module imports, read from its import directory in memory,
// and a way to route one of its imports through a function of the test.
#ifndef VOZORA_TESTS_SUPPORT_MODULE_IMPORTS_H
#define VOZORA_TESTS_SUPPORT_MODULE_IMPORTS_H

#include <string>
#include <vector>

#include "platform/windows_support.h"

namespace vozora_test {

// Every function that module imports by name, as "DLL!name".
std::vector<std::string> ImportedFunctions(HMODULE module);

// Points the module's import of dll!function at a replacement for the
// guard's lifetime; original() is null when the module has no such import.
class ImportReplacement {
public:
    ImportReplacement(HMODULE module, const char* dll, const char* function, void* replacement);
    ~ImportReplacement();
    ImportReplacement(const ImportReplacement&) = delete;
    ImportReplacement& operator=(const ImportReplacement&) = delete;

    // What the import pointed at before.
    void* original() const { return original_; }

private:
    void** slot_ = nullptr;
    void* original_ = nullptr;
};

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_MODULE_IMPORTS_H
