// Tree copying with include and exclude lists, one listing per folder level.

#include <cstring>

#include "platform/windows_support.h"
#include "src/common/path_join.h"
#include "src/common/path_limits.h"
#include "src/common/text.h"
#include "src/files/criteria_list.h"
#include "vozora.h"

namespace {

// The root as given, or the current directory for null; false when neither fits.
bool PrepareRoot(char* buffer, const char* root) {
    if (root != nullptr) return vozora::CopyIfFits(buffer, vozora::kPathCapacity, root);
    const DWORD length = ::GetCurrentDirectoryA(vozora::kPathCapacity, buffer);
    return length != 0 && length < vozora::kPathCapacity;
}

void TrimRoot(char* root) {
    CekStringLib::TrimLeft(root);
    CekStringLib::TrimRight(root);
    CekStringLib::TrimRight(root, '\\');
}

// True when inner is outer, a backslash and more, with case ignored as in
// the comparison of the two roots.
bool LiesInside(const char* inner, const char* outer) {
    if (!vozora::BeginsWithNoCase(inner, outer)) return false;
    const std::size_t length = std::strlen(outer);
    return inner[length] == '\\' && inner[length + 1] != '\0';
}

bool IsDotEntry(const char* name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

bool IsChosen(const char* name, const char* includeList, const char* excludeList) {
    if (includeList != nullptr && !vozora::ListMatches(includeList, name)) return false;
    return excludeList == nullptr || !vozora::ListMatches(excludeList, name);
}

// Copies one file to its mirrored place below the destination root, making
// the parent chain first unless folderReady says an earlier file of the same
// folder found or made it; a destination that does not fit is a failed copy.
bool CopyMirrored(const char* sourcePath, std::size_t sourceRootLength, const char* destinationRoot, int failIfExists,
                  bool& folderReady) {
    // Only a path below the root has a part to mirror.
    if (std::strlen(sourcePath) <= sourceRootLength) return false;
    char destination[vozora::kPathCapacity];
    if (!vozora::JoinPath(destination, sizeof destination, destinationRoot, "", sourcePath + sourceRootLength))
        return false;
    char parent[vozora::kPathCapacity] = "";
    CekFileLib::GetParentDir(destination, parent, sizeof parent);
    // A failed creation is retried for the next file and shows only as the
    // failure of the copies into that folder.
    if (!folderReady) folderReady = CekFileLib::CreateDir(parent) == 1;
    return ::CopyFileA(sourcePath, destination, failIfExists ? TRUE : FALSE) != FALSE;
}

}  // namespace

int CekFileLib::CopyTreeEx(const char* sourceRoot, const char* destinationRoot, const char* includeList,
                           const char* excludeList, int recurse, int failIfExists, int stopOnError) {
    char source[vozora::kPathCapacity];
    char destination[vozora::kPathCapacity];
    if (!PrepareRoot(source, sourceRoot) || !PrepareRoot(destination, destinationRoot)) return 0;
    if (vozora::CompareNoCase(source, destination) == 0) return 0;
    TrimRoot(source);
    TrimRoot(destination);
    // A recursive walk would meet the copies it has just made.
    if (recurse && LiesInside(destination, source)) return 0;
    return WalkFolder(source, source, destination, includeList, excludeList, recurse, failIfExists, stopOnError);
}

int CekFileLib::WalkFolder(const char* sourceRoot, const char* currentDir, const char* destinationRoot,
                           const char* includeList, const char* excludeList, int recurse, int failIfExists,
                           int stopOnError) {
    if (sourceRoot == nullptr || currentDir == nullptr || destinationRoot == nullptr) return 0;
    char pattern[vozora::kPathCapacity];
    if (!vozora::JoinPath(pattern, sizeof pattern, currentDir, "\\", "*.*")) return 0;
    WIN32_FIND_DATAA entry;
    vozora::ScopedFindHandle listing(::FindFirstFileA(pattern, &entry));
    if (!listing) return 0;
    const std::size_t sourceRootLength = std::strlen(sourceRoot);
    int result = 1;
    // Every file of this folder lands in the same destination folder.
    bool destinationFolderReady = false;
    do {
        const bool isFolder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (isFolder ? (!recurse || IsDotEntry(entry.cFileName)) : !IsChosen(entry.cFileName, includeList, excludeList))
            continue;
        char sourcePath[vozora::kPathCapacity];
        // A path that does not fit fails its entry; it is never cut.
        if (!vozora::JoinPath(sourcePath, sizeof sourcePath, currentDir, "\\", entry.cFileName)) {
            result = 0;
        } else if (isFolder) {
            result = WalkFolder(sourceRoot, sourcePath, destinationRoot, includeList, excludeList, recurse,
                                failIfExists, stopOnError);
        } else {
            result = CopyMirrored(sourcePath, sourceRootLength, destinationRoot, failIfExists, destinationFolderReady)
                         ? 1
                         : 0;
        }
        if (stopOnError && result == 0) return 0;
    } while (::FindNextFileA(listing.get(), &entry));
    return result;
}
