// Tree copying with include and exclude lists, one listing per folder level.

#include <cstring>

#include "platform/windows_support.h"
#include "src/common/lead_bytes.h"
#include "src/common/path_join.h"
#include "src/common/path_limits.h"
#include "src/common/text.h"
#include "src/files/criteria_list.h"
#include "src/files/walk_locations.h"
#include "vozora.h"

namespace {

// The root as given, or the current directory for null; false when neither fits.
bool PrepareRoot(char* buffer, const char* root) {
    if (root != nullptr) return vozora::CopyIfFits(buffer, vozora::kPathCapacity, root);
    const DWORD length = ::GetCurrentDirectoryA(vozora::kPathCapacity, buffer);
    return length != 0 && length < vozora::kPathCapacity;
}

// White space off both ends, then the trailing backslashes, each taken
// only as a character of its own, never as the second byte of one.
void TrimRoot(char* root) {
    const vozora::LeadBytes lead = vozora::AnsiLeadBytes();
    vozora::TrimBothEnds(root, lead, vozora::SpaceTest());
    vozora::TrimTrailingCharacter(root, '\\', lead);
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

// What stays the same for every folder of one walk.
struct Walk {
    std::size_t sourceRootLength = 0;
    const char* destinationRoot = nullptr;
    const char* includeList = nullptr;
    const char* excludeList = nullptr;
    int recurse = 0;
    int failIfExists = 0;
    int stopOnError = 0;
    // The roots' locations, which compare those of the walk's folders.
    vozora::WalkLocations* locations = nullptr;
    // A source root within the destination has its own folders walked.
    bool sourceInsideDestination = false;
};

// The walk that a call's arguments describe, in the order the calls take them.
Walk Described(const char* sourceRoot, const char* destinationRoot, const char* includeList, const char* excludeList,
               int recurse, int failIfExists, int stopOnError) {
    Walk walk;
    walk.sourceRootLength = std::strlen(sourceRoot);
    walk.destinationRoot = destinationRoot;
    walk.includeList = includeList;
    walk.excludeList = excludeList;
    walk.recurse = recurse;
    walk.failIfExists = failIfExists;
    walk.stopOnError = stopOnError;
    return walk;
}

// One folder of the walk's chain from the source root down to the folder
// walked now.
struct ChainLevel {
    const vozora::Location* location;
    const ChainLevel* up;
};

// A folder within the destination, where the walk's copies land (outside
// a source that lies inside it), or one that the walk is already inside (a
// link back to an ancestor) would have the walk read its own copies or go
// round for ever.
bool IsPassedOver(const Walk& walk, const vozora::Location& location, const ChainLevel* chain) {
    vozora::WalkLocations& locations = *walk.locations;
    if (locations.Within(location, locations.destination()) &&
        !(walk.sourceInsideDestination && locations.Within(location, locations.source())))
        return true;
    for (; chain != nullptr; chain = chain->up) {
        if (locations.Same(location, *chain->location)) return true;
    }
    return false;
}

int WalkLevel(const Walk& walk, const char* currentDir, const ChainLevel* chain) {
    char pattern[vozora::kPathCapacity];
    if (!vozora::JoinPath(pattern, sizeof pattern, currentDir, "\\", "*.*")) return 0;
    WIN32_FIND_DATAA entry;
    vozora::ScopedFindHandle listing(::FindFirstFileA(pattern, &entry));
    if (!listing) return 0;
    int result = 1;
    // Every file of this folder lands in the same destination folder.
    bool destinationFolderReady = false;
    do {
        const bool isFolder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (isFolder ? (!walk.recurse || IsDotEntry(entry.cFileName))
                     : !IsChosen(entry.cFileName, walk.includeList, walk.excludeList))
            continue;
        char sourcePath[vozora::kPathCapacity];
        // A path that does not fit fails its entry; it is never cut.
        if (!vozora::JoinPath(sourcePath, sizeof sourcePath, currentDir, "\\", entry.cFileName)) {
            result = 0;
        } else if (isFolder) {
            vozora::Location location;
            walk.locations->LocateSubfolder(*chain->location, sourcePath, entry.cFileName,
                                            (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0, location);
            // A folder whose location cannot be told might be the
            // destination, so it fails like one that cannot be listed.
            if (location.kind == vozora::LocationKind::kUnknown) {
                result = 0;
            } else if (IsPassedOver(walk, location, chain)) {
                continue;
            } else {
                const ChainLevel level{&location, chain};
                result = WalkLevel(walk, sourcePath, &level);
            }
        } else {
            result = CopyMirrored(sourcePath, walk.sourceRootLength, walk.destinationRoot, walk.failIfExists,
                                  destinationFolderReady)
                         ? 1
                         : 0;
        }
        if (walk.stopOnError && result == 0) return 0;
    } while (::FindNextFileA(listing.get(), &entry));
    return result;
}

// Walks currentDir from the roots that locations holds, which a walk without
// recursion never needs.
int StartWalk(Walk& walk, const char* currentDir, vozora::WalkLocations& locations) {
    walk.locations = &locations;
    walk.sourceInsideDestination = locations.Within(locations.source(), locations.destination());
    const ChainLevel top{&locations.source(), nullptr};
    return WalkLevel(walk, currentDir, &top);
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
    vozora::WalkLocations locations;
    const bool located = recurse && locations.LocateRoots(source, destination);
    // A recursive walk would meet the copies it has just made; roots whose
    // locations cannot be told are refused too, as nothing would keep the
    // walk out of its own copies.
    if (recurse && (!located || locations.Within(locations.destination(), locations.source()))) return 0;
    Walk walk = Described(source, destination, includeList, excludeList, recurse, failIfExists, stopOnError);
    return StartWalk(walk, source, locations);
}

int CekFileLib::WalkFolder(const char* sourceRoot, const char* currentDir, const char* destinationRoot,
                           const char* includeList, const char* excludeList, int recurse, int failIfExists,
                           int stopOnError) {
    if (sourceRoot == nullptr || currentDir == nullptr || destinationRoot == nullptr) return 0;
    vozora::WalkLocations locations;
    // It refuses nothing: roots that cannot be told only leave the walk
    // unguarded.
    if (recurse) locations.LocateRoots(currentDir, destinationRoot);
    Walk walk = Described(sourceRoot, destinationRoot, includeList, excludeList, recurse, failIfExists, stopOnError);
    return StartWalk(walk, currentDir, locations);
}
