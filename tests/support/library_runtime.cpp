/*
 * Looks up functions by name in the C runtime DLL listed in vozora.dll's import table.
 * LibrarySrand and LibraryRand call through that lookup, so they use the library's generator. The
 * DLL is searched for once, while the function is resolved again at each call.
 */
#include "tests/support/library_runtime.h"

#include <stdexcept>
#include <string>

#include "platform/windows_support.h"

namespace vozora_test {

namespace {

// The C runtime DLL among the imports of the loaded vozora.dll.
HMODULE FindLibraryRuntime() {
    // A module handle is the address of the mapped image, so offsets from its headers can be added
    // to it.
    const auto base = reinterpret_cast<const unsigned char*>(::GetModuleHandleA("vozora.dll"));
    if (base == nullptr) throw std::runtime_error("vozora.dll is not loaded");
    const auto nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // The descriptor array has no count; an entry with a zero Name ends it.
    for (auto d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name != 0; ++d) {
        const char* dll = reinterpret_cast<const char*>(base + d->Name);
        if (::lstrcmpiA(dll, "msvcrt.dll") == 0 || ::lstrcmpiA(dll, "ucrtbase.dll") == 0)
            return ::GetModuleHandleA(dll);
    }
    throw std::runtime_error("vozora.dll imports no C runtime");
}

}  // namespace

void* LibraryRuntimeFunction(const char* name) {
    static const HMODULE runtime = FindLibraryRuntime();
    void* function = reinterpret_cast<void*>(::GetProcAddress(runtime, name));
    if (function == nullptr) throw std::runtime_error(std::string("the C runtime has no ") + name);
    return function;
}

// These runtimes keep the seed per thread, so seed on the thread that will draw the numbers.
void LibrarySrand(unsigned int seed) {
    reinterpret_cast<void(__cdecl*)(unsigned int)>(LibraryRuntimeFunction("srand"))(seed);
}

int LibraryRand() { return reinterpret_cast<int(__cdecl*)()>(LibraryRuntimeFunction("rand"))(); }

}  // namespace vozora_test
