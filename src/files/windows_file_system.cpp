// The tree copy's questions, asked of Windows.

#include "src/files/windows_file_system.h"

#include "platform/windows_support.h"
#include "src/common/path_join.h"
#include "src/common/path_limits.h"
#include "vozora.h"

namespace vozora {

namespace {

// True when error says that nothing lies at the path: a name the system
// refuses as a name (a control character, a pattern's mark) names no folder
// that exists either.
bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME;
}

DWORD Capacity(std::size_t capacity) { return capacity > MAXDWORD ? MAXDWORD : static_cast<DWORD>(capacity); }

// Opens what path names, a folder too, asking nothing of its content.
HANDLE OpenToName(const char* path) {
    return ::CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

OpenAnswer Unopened() { return IsMissing(::GetLastError()) ? OpenAnswer::kMissing : OpenAnswer::kUnopened; }

}  // namespace

bool WindowsFileSystem::CurrentDirectory(char* buffer, std::size_t capacity) {
    const DWORD length = ::GetCurrentDirectoryA(Capacity(capacity), buffer);
    return length != 0 && length < capacity;
}

bool WindowsFileSystem::CompletePath(const char* path, char* completed, std::size_t capacity) {
    const DWORD length = ::GetFullPathNameA(path, Capacity(capacity), completed, nullptr);
    return length != 0 && length < capacity;
}

FolderKind WindowsFileSystem::KindOf(const char* path) {
    const DWORD attributes = ::GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return IsMissing(::GetLastError()) ? FolderKind::kMissing : FolderKind::kUnknown;
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? FolderKind::kReparsePoint : FolderKind::kPlain;
}

OpenAnswer WindowsFileSystem::FinalPath(const char* path, char* final, std::size_t capacity, unsigned long& error) {
    ScopedFileHandle handle(OpenToName(path));
    if (!handle) return Unopened();
    const DWORD length =
        ::GetFinalPathNameByHandleA(handle.get(), final, Capacity(capacity), FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0 || length >= capacity) {
        error = length == 0 ? ::GetLastError() : ERROR_BUFFER_OVERFLOW;
        return OpenAnswer::kUnnamed;
    }
    return OpenAnswer::kNamed;
}

OpenAnswer WindowsFileSystem::VolumePath(const char* path, std::uint32_t& serial, char* relative,
                                         std::size_t capacity) {
    ScopedFileHandle handle(OpenToName(path));
    if (!handle) return Unopened();
    BY_HANDLE_FILE_INFORMATION information;
    if (!::GetFileInformationByHandle(handle.get(), &information)) return OpenAnswer::kUnnamed;
    const DWORD length = ::GetFinalPathNameByHandleA(handle.get(), relative, Capacity(capacity),
                                                     FILE_NAME_NORMALIZED | VOLUME_NAME_NONE);
    if (length == 0 || length >= capacity) return OpenAnswer::kUnnamed;
    serial = information.dwVolumeSerialNumber;
    return OpenAnswer::kNamed;
}

bool WindowsFileSystem::List(const char* folder, ListingVisitor& visitor) {
    char pattern[kPathCapacity];
    if (!JoinPath(pattern, sizeof pattern, folder, "\\", "*.*")) return false;
    // The pattern as the ANSI function would hand it on.
    WCHAR widePattern[kPathCapacity];
    if (::MultiByteToWideChar(FileApisCodePage(), 0, pattern, -1, widePattern, static_cast<int>(kPathCapacity)) == 0)
        return false;
    WIN32_FIND_DATAW found;
    ScopedFindHandle listing(::FindFirstFileW(widePattern, &found));
    if (!listing) return false;
    do {
        char name[kPathCapacity];
        const bool held = AnsiFileName(found.cFileName, name, static_cast<int>(sizeof name));
        const ListedEntry entry{name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                                (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0, held};
        if (!visitor.Visit(entry)) return true;
    } while (::FindNextFileW(listing.get(), &found));
    return true;
}

bool WindowsFileSystem::CopyOneFile(const char* from, const char* to, bool failIfExists) {
    return ::CopyFileA(from, to, failIfExists ? TRUE : FALSE) != FALSE;
}

bool WindowsFileSystem::MakeFolders(const char* folder) { return CekFileLib::CreateDir(folder) == 1; }

}  // namespace vozora
