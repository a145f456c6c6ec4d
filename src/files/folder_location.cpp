// Folder locations from the system's own resolution of a path: the full path
// for the text, the final path of an opened handle for where it leads.

#include "src/files/folder_location.h"

#include <cstring>

#include "platform/windows_support.h"
#include "src/common/path_join.h"
#include "src/files/location_text.h"

namespace vozora {

namespace {

// The folder whose entries are path\name, completed as the system completes
// it (current directory, drive, "." and ".."): a drive's root keeps its
// backslash, as only then does it name the root.
bool Absolute(const char* path, char* absolute) {
    char folder[kLocationCapacity];
    if (!JoinPath(folder, sizeof folder, path, "\\", ".")) return false;
    const DWORD length = ::GetFullPathNameA(folder, static_cast<DWORD>(kLocationCapacity), absolute, nullptr);
    return length != 0 && length < kLocationCapacity;
}

// The final path of what absolute names, in its plain drive or share form;
// false with the reason in error when it cannot be opened or named.
bool FinalPath(const char* absolute, char* location, DWORD& error) {
    ScopedFileHandle handle(::CreateFileA(absolute, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle) {
        error = ::GetLastError();
        return false;
    }
    char final[kLocationCapacity];
    const DWORD length = ::GetFinalPathNameByHandleA(handle.get(), final, static_cast<DWORD>(sizeof final),
                                                     FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0 || length >= sizeof final) {
        error = ERROR_BAD_PATHNAME;
        return false;
    }
    const char* prefix = nullptr;
    const char* plain = WithoutVerbatimPrefix(final, prefix);
    if (!JoinPath(location, kLocationCapacity, prefix, "", plain)) {
        error = ERROR_BUFFER_OVERFLOW;
        return false;
    }
    DropTrailingSeparator(location);
    return true;
}

// True when error says that nothing lies at the path: a name the system
// refuses as a name (a control character, a pattern's mark) names no folder
// that exists either.
bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME;
}

}  // namespace

bool CompletedPath(const char* path, char* completed) {
    char absolute[kLocationCapacity];
    if (!Absolute(path, absolute)) return false;
    DropTrailingSeparator(absolute);
    std::memcpy(completed, absolute, std::strlen(absolute) + 1);
    return true;
}

bool FolderLocation(const char* path, char* location) {
    char absolute[kLocationCapacity];
    if (!Absolute(path, absolute)) return false;
    // Folders not made yet are made as plain folders below the nearest one
    // that exists, so that one's location decides where they land; its own
    // path may run through a link or another drive letter, so its text does
    // not. What follows it is already free of "." and "..".
    char probe[kLocationCapacity];
    std::size_t tail = std::strlen(absolute);
    std::memcpy(probe, absolute, tail + 1);
    for (;;) {
        char found[kLocationCapacity];
        DWORD error = ERROR_SUCCESS;
        if (FinalPath(probe, found, error)) return JoinPath(location, kLocationCapacity, found, "", absolute + tail);
        // A folder that exists but cannot be opened or named has no
        // location that could be told: its text might lead anywhere.
        if (!IsMissing(error)) return false;
        if (!CutLastName(probe, tail)) return false;
    }
}

FolderKind KindOf(const char* path, std::size_t length) {
    char folder[kLocationCapacity];
    if (length >= sizeof folder) return FolderKind::kUnknown;
    std::memcpy(folder, path, length);
    folder[length] = '\0';
    const DWORD attributes = ::GetFileAttributesA(folder);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return IsMissing(::GetLastError()) ? FolderKind::kMissing : FolderKind::kUnknown;
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? FolderKind::kReparsePoint : FolderKind::kPlain;
}

}  // namespace vozora
