// Which vozora DLL the probe runs on, whatever its file name: the module
// that holds an imported function, and the version resource of its file.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/probe/probe.h"
#include "vozora.h"

namespace probe {

namespace {

std::string StringValue(std::vector<char>& resource, const std::string& block, const char* name) {
    char* value = nullptr;
    UINT length = 0;
    const std::string path = block + name;
    if (!::VerQueryValueA(resource.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) || length == 0)
        return "";
    return std::string(value);
}

}  // namespace

std::string LoadedLibraryVersion() {
    HMODULE module = nullptr;
    // The import table points at the function inside the DLL that was loaded.
    const auto function = reinterpret_cast<const char*>(&CekStringLib::Duplicate);
    if (!::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              function, &module))
        return "vozora DLL: cannot tell which is loaded";
    char path[MAX_PATH * 4] = {};
    const DWORD path_length = ::GetModuleFileNameA(module, path, sizeof path);
    if (path_length == 0 || path_length >= sizeof path) return "vozora DLL: cannot tell its file";
    const char* base = path;
    for (const char* c = path; *c != '\0'; ++c) {
        if (*c == '\\' || *c == '/') base = c + 1;
    }
    const std::string where = std::string(base) + " loaded from " + Quote(path);
    DWORD unused = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(path, &unused);
    std::vector<char> resource(size);
    if (size == 0 || !::GetFileVersionInfoA(path, 0, size, resource.data())) return where + ": no version resource";

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    char numbers[64] = "?";
    if (::VerQueryValueA(resource.data(), "\\", reinterpret_cast<void**>(&fixed), &length) && length >= sizeof *fixed)
        std::snprintf(numbers, sizeof numbers, "%u.%u.%u.%u", HIWORD(fixed->dwFileVersionMS),
                      LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
    struct Translation {
        WORD language;
        WORD code_page;
    }* translation = nullptr;
    std::string version = "?", flavour = "?";
    if (::VerQueryValueA(resource.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                         &length) &&
        length >= sizeof *translation) {
        char block[64];
        std::snprintf(block, sizeof block, "\\StringFileInfo\\%04x%04x\\", translation->language,
                      translation->code_page);
        version = StringValue(resource, block, "FileVersion");
        flavour = StringValue(resource, block, "Flavour");
    }
    return std::string(base) + " " + version + " (" + flavour + " flavour), file version " + numbers +
           ", loaded from " + Quote(path);
}

}  // namespace probe
