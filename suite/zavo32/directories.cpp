#include <cstring>
#include <string>

#include "platform/windows_support.h"
#include "suite/zavo32.h"

namespace {

bool IsDirectory(const char* path) {
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsDotEntry(const char* name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

}  // namespace

int dir_exists(const char* path) { return path != nullptr && IsDirectory(path) ? 1 : 0; }

int dir_make_dir(const char* path) {
    if (path == nullptr || *path == '\0') return 0;
    const std::string full(path);
    // Each prefix that ends before a separator is a parent to create first;
    // failures there (a drive, an existing folder) show in the final test.
    // The second byte of a two-byte character is no separator.
    for (std::size_t i = 0; i < full.size(); i += ::IsDBCSLeadByte(static_cast<BYTE>(full[i])) ? 2 : 1) {
        if (i > 0 && (full[i] == '\\' || full[i] == '/')) ::CreateDirectoryA(full.substr(0, i).c_str(), nullptr);
    }
    ::CreateDirectoryA(path, nullptr);
    return IsDirectory(path) ? 1 : 0;
}

int dir_copy_dir(const char* source, const char* destination) {
    if (source == nullptr || destination == nullptr) return 0;
    const std::string from(source), to(destination);
    WIN32_FIND_DATAA entry;
    vozora::ScopedFindHandle find(::FindFirstFileA((from + "\\*.*").c_str(), &entry));
    if (!find) return 0;
    int all_copied = 1;
    do {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
        const std::string name(entry.cFileName);
        if (!::CopyFileA((from + "\\" + name).c_str(), (to + "\\" + name).c_str(), FALSE)) all_copied = 0;
    } while (::FindNextFileA(find.get(), &entry));
    return all_copied;
}

int dir_get_subdirlist_s(const char* pattern, char* list, int capacity) {
    if (pattern == nullptr || list == nullptr || capacity <= 0) return 0;
    list[0] = '\0';
    WIN32_FIND_DATAA entry;
    vozora::ScopedFindHandle find(::FindFirstFileA(pattern, &entry));
    if (!find) return 1;
    int all_fitted = 1;
    std::size_t used = 0;
    const std::size_t limit = static_cast<std::size_t>(capacity);
    do {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 || IsDotEntry(entry.cFileName)) continue;
        const std::size_t length = std::strlen(entry.cFileName);
        // The name, its '\n' and the list's terminator must all fit.
        if (used + length + 2 > limit) {
            all_fitted = 0;
            continue;
        }
        std::memcpy(list + used, entry.cFileName, length);
        list[used + length] = '\n';
        used += length + 1;
        list[used] = '\0';
    } while (::FindNextFileA(find.get(), &entry));
    return all_fitted;
}

int dir_copy_file(const char* source, const char* destination) {
    if (source == nullptr || destination == nullptr) return 0;
    return ::CopyFileA(source, destination, FALSE) ? 1 : 0;
}
