// Folder locations from the system's own resolution of a path: the full path
// for the text, the final path of an opened handle for where it leads.

#include "src/files/folder_location.h"

#include <cstring>

#include "platform/windows_support.h"
#include "src/common/path_join.h"
#include "src/common/text.h"

namespace vozora {

namespace {

void DropTrailingBackslash(char* path) {
    const std::size_t length = std::strlen(path);
    if (length > 0 && path[length - 1] == '\\') path[length - 1] = '\0';
}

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
    const char* plain = final;
    const char* prefix = "";
    if (std::strncmp(final, "\\\\?\\UNC\\", 8) == 0) {
        plain = final + 8;
        prefix = "\\\\";
    } else if (std::strncmp(final, "\\\\?\\", 4) == 0) {
        plain = final + 4;
    }
    if (!JoinPath(location, kLocationCapacity, prefix, "", plain)) return false;
    DropTrailingBackslash(location);
    return true;
}

// Takes the last name off probe, keeping a drive root's backslash, and sets
// tail to where that name began in probe; false when probe is a root.
bool CutLastName(char* probe, std::size_t& tail) {
    char* cut = std::strrchr(probe, '\\');
    if (cut == nullptr || cut[1] == '\0' || cut - probe < 2) return false;
    tail = static_cast<std::size_t>(cut - probe);
    if (cut[-1] == ':') {
        cut[1] = '\0';
    } else {
        *cut = '\0';
    }
    return true;
}

}  // namespace

bool CompletedPath(const char* path, char* completed) {
    char absolute[kLocationCapacity];
    if (!Absolute(path, absolute)) return false;
    DropTrailingBackslash(absolute);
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
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        if (!missing || !CutLastName(probe, tail)) break;
    }
    // The system cannot say more than the completed text.
    std::memcpy(location, absolute, std::strlen(absolute) + 1);
    DropTrailingBackslash(location);
    return true;
}

bool LocationWithin(const char* inner, const char* outer) {
    std::size_t at = 0;
    for (; outer[at] != '\0'; ++at) {
        if (UpperAscii(inner[at]) != UpperAscii(outer[at])) return false;
    }
    return inner[at] == '\0' || inner[at] == '\\';
}

}  // namespace vozora
