#include "tests/support/host_runtime.h"

#include <clocale>
#include <cstring>
#include <stdexcept>

#include "platform/windows_support.h"
#include "tests/support/library_module.h"
#include "tests/support/module_imports.h"

namespace vozora_test {

const char* const kHostLocales[4] = {"C", "English_United States.1252", "Russian_Russia.1251", "Japanese_Japan.932"};

namespace {

// The runtime DLL among the vozora DLL's imports: msvcrt.dll itself, or
// ucrtbase.dll behind the api-ms-win-crt sets.
std::string RuntimeImportedBy(HMODULE library) {
    for (const std::string& function : ImportedFunctions(library)) {
        std::string dll = function.substr(0, function.find('!'));
        // Lower-cased by hand for ASCII letters, so that the locale under test has no influence:
        // "MSVCRT.dll" still matches.
        for (char& c : dll) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (dll == "msvcrt.dll" || dll == "ucrtbase.dll") return dll;
        // 15 is the length of the prefix; "api-ms-win-crt-heap-l1-1-0.dll" therefore leads to
        // ucrtbase.dll.
        if (dll.compare(0, 15, "api-ms-win-crt-") == 0) return "ucrtbase.dll";
    }
    return "";
}

// Function is deduced from the field passed in, so the signature declared in HostRuntime must
// match the export.
template <typename Function>
void Resolve(HMODULE runtime, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(runtime, name)));
    if (function == nullptr) throw std::runtime_error(std::string("the host runtime has no ") + name);
}

HostRuntime Load() {
    const HMODULE library = LibraryModule();
    if (library == nullptr) throw std::runtime_error(std::string(kLibraryDll) + " is not loaded");
    HostRuntime runtime;
    runtime.module = RuntimeImportedBy(library);
    if (runtime.module.empty()) throw std::runtime_error(std::string(kLibraryDll) + " imports no known C runtime");
    // Loaded with the vozora DLL, so no reference of our own is taken.
    const HMODULE module = ::GetModuleHandleA(runtime.module.c_str());
    if (module == nullptr) throw std::runtime_error(runtime.module + " is not loaded");
    Resolve(module, "setlocale", runtime.setlocale);
    Resolve(module, "toupper", runtime.toupper);
    Resolve(module, "isspace", runtime.isspace);
    Resolve(module, "isleadbyte", runtime.isleadbyte);
    Resolve(module, "_stricmp", runtime.stricmp);
    Resolve(module, "_strnicmp", runtime.strnicmp);
    Resolve(module, "_strupr", runtime.strupr);
    Resolve(module, "strtod", runtime.strtod);
    Resolve(module, "srand", runtime.srand);
    Resolve(module, "rand", runtime.rand);
    return runtime;
}

}  // namespace

const HostRuntime& Runtime() {
    // If Load throws, the static stays uninitialised and the next call tries again.
    static const HostRuntime runtime = Load();
    return runtime;
}

ScopedHostLocale::ScopedHostLocale(const char* name) : active_(Runtime().setlocale(LC_ALL, name) != nullptr) {}

// The earlier locale is not remembered: when an inner scope ends, an enclosing one continues under
// "C".
ScopedHostLocale::~ScopedHostLocale() { Runtime().setlocale(LC_ALL, "C"); }

}  // namespace vozora_test
