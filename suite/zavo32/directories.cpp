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

// Visits each entry that pattern lists with its ANSI name and whether a path
// through that name reaches it (a name beyond the code page, or with a
// trailing dot or blank, does not); false when nothing is listed.
template <typename Visit>
bool ForEachListed(const std::string& pattern, Visit visit) {
    WCHAR widePattern[MAX_PATH];
    if (::MultiByteToWideChar(vozora::FileApisCodePage(), 0, pattern.c_str(), -1, widePattern, MAX_PATH) == 0)
        return false;
    WIN32_FIND_DATAW entry;
    vozora::ScopedFindHandle find(::FindFirstFileW(widePattern, &entry));
    if (!find) return false;
    do {
        char name[MAX_PATH];
        const bool held = vozora::AnsiFileName(entry.cFileName, name, static_cast<int>(sizeof name));
        visit(name, held, (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
    } while (::FindNextFileW(find.get(), &entry));
    return true;
}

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
    int all_copied = 1;
    const bool listed = ForEachListed(from + "\\*.*", [&](const char* name, bool held, bool folder) {
        if (folder) return;
        // By its ANSI name another file would be copied in its place.
        if (!held || !::CopyFileA((from + "\\" + name).c_str(), (to + "\\" + name).c_str(), FALSE)) all_copied = 0;
    });
    return listed ? all_copied : 0;
}

int dir_get_subdirlist_s(const char* pattern, char* list, int capacity) {
    if (pattern == nullptr || list == nullptr || capacity <= 0) return 0;
    list[0] = '\0';
    int all_fitted = 1;
    std::size_t used = 0;
    const std::size_t limit = static_cast<std::size_t>(capacity);
    ForEachListed(pattern, [&](const char* name, bool held, bool folder) {
        if (!folder || (held && IsDotEntry(name))) return;
        const std::size_t length = std::strlen(name);
        // A name that reaches another folder is left out, as one that does
        // not fit; the name, its '\n' and the list's terminator must all fit.
        if (!held || used + length + 2 > limit) {
            all_fitted = 0;
            return;
        }
        std::memcpy(list + used, name, length);
        list[used + length] = '\n';
        used += length + 1;
        list[used] = '\0';
    });
    return all_fitted;
}

int dir_copy_file(const char* source, const char* destination) {
    if (source == nullptr || destination == nullptr) return 0;
    return ::CopyFileA(source, destination, FALSE) ? 1 : 0;
}
