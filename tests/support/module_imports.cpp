/*
 * Walks the import directory of a 64-bit module in memory. ImportedFunctions collects the names
 * met on the walk, while ImportReplacement uses it to find one address slot, overwrites that slot
 * and puts the old address back on destruction.
 */
#include "tests/support/module_imports.h"

#include <cstring>
#include <functional>

namespace vozora_test {

namespace {

// Calls visit with each by-name import's DLL, name and address slot.
void ForEachImport(HMODULE module, const std::function<void(const char*, const char*, void**)>& visit) {
    const auto base = reinterpret_cast<unsigned char*>(module);
    const auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress); d->Name != 0;
         ++d) {
        const auto dll = reinterpret_cast<const char*>(base + d->Name);
        // The loader overwrites FirstThunk with addresses, so the names are read from
        // OriginalFirstThunk where there is one.
        const DWORD names = d->OriginalFirstThunk != 0 ? d->OriginalFirstThunk : d->FirstThunk;
        auto slot = reinterpret_cast<void**>(base + d->FirstThunk);
        // Both arrays run in parallel: the nth name belongs to the nth slot, so the two pointers
        // must advance together, even past skipped entries.
        for (auto t = reinterpret_cast<const IMAGE_THUNK_DATA64*>(base + names); t->u1.AddressOfData != 0;
             ++t, ++slot) {
            // An import by ordinal holds a number here instead of the offset of a name.
            if (IMAGE_SNAP_BY_ORDINAL64(t->u1.Ordinal)) continue;
            const auto byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + t->u1.AddressOfData);
            visit(dll, reinterpret_cast<const char*>(byName->Name), slot);
        }
    }
}

// Writes a slot of the import table, which the loader may have left read-only.
void Store(void** slot, void* value) {
    DWORD previous = 0;
    if (!::VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &previous)) return;
    *slot = value;
    ::VirtualProtect(slot, sizeof *slot, previous, &previous);
}

}  // namespace

std::vector<std::string> ImportedFunctions(HMODULE module) {
    std::vector<std::string> functions;
    ForEachImport(
        module, [&](const char* dll, const char* name, void**) { functions.push_back(std::string(dll) + "!" + name); });
    return functions;
}

ImportReplacement::ImportReplacement(HMODULE module, const char* dll, const char* function, void* replacement) {
    if (module == nullptr) return;
    ForEachImport(module, [&](const char* importedFrom, const char* name, void** slot) {
        // DLL names match in any case, function names exactly, and the first match wins.
        if (slot_ == nullptr && ::_stricmp(importedFrom, dll) == 0 && std::strcmp(name, function) == 0) slot_ = slot;
    });
    if (slot_ == nullptr) return;
    // Saved before the write, since the slot is where the old address is kept. Calls that do not
    // go through this module's table are unaffected.
    original_ = *slot_;
    Store(slot_, replacement);
}

ImportReplacement::~ImportReplacement() {
    // The slot lies inside the module, which must still be loaded here. Replacements of the same
    // import must end in reverse order.
    if (slot_ != nullptr) Store(slot_, original_);
}

}  // namespace vozora_test
