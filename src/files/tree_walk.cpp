// Tree copying with include and exclude lists, one listing per folder level.

#include "src/files/tree_walk.h"

#include <cstring>

#include "src/common/lead_bytes.h"
#include "src/common/path_join.h"
#include "src/common/path_limits.h"
#include "src/common/text.h"
#include "src/files/criteria_list.h"
#include "src/files/walk_locations.h"
#include "vozora.h"

namespace vozora {

namespace {

// The root as given, or the current directory for null; false when neither fits.
bool PrepareRoot(FileSystem& system, char* buffer, const char* root) {
    if (root != nullptr) return CopyIfFits(buffer, kPathCapacity, root);
    return system.CurrentDirectory(buffer, kPathCapacity);
}

// White space off both ends, then the trailing backslashes, each taken
// only as a character of its own, never as the second byte of one.
void TrimRoot(char* root) {
    const LeadBytes lead = AnsiLeadBytes();
    TrimBothEnds(root, lead, SpaceTest());
    TrimTrailingCharacter(root, '\\', lead);
}

bool IsDotEntry(const char* name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

bool IsChosen(const char* name, const char* includeList, const char* excludeList) {
    if (includeList != nullptr && !ListMatches(includeList, name)) return false;
    return excludeList == nullptr || !ListMatches(excludeList, name);
}

// The folders outside the destination that the walk has put files into,
// through a link that stood in the destination: read later, they would
// give the walk its own copies.
struct WrittenElsewhere {
    static constexpr std::size_t kMost = 8;
    Location locations[kMost];
    std::size_t count = 0;
};

// What stays the same for every folder of one walk.
struct Walk {
    FileSystem* system = nullptr;
    std::size_t sourceRootLength = 0;
    const char* destinationRoot = nullptr;
    const char* includeList = nullptr;
    const char* excludeList = nullptr;
    int recurse = 0;
    int failIfExists = 0;
    int stopOnError = 0;
    // The roots' locations, which compare those of the walk's folders.
    WalkLocations* locations = nullptr;
    // A source root within the destination has its own folders walked.
    bool sourceInsideDestination = false;
    WrittenElsewhere* elsewhere = nullptr;
};

// The walk that a call's arguments describe, in the order the calls take them.
Walk Described(FileSystem& system, const char* sourceRoot, const char* destinationRoot, const char* includeList,
               const char* excludeList, int recurse, int failIfExists, int stopOnError) {
    Walk walk;
    walk.system = &system;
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
// walked now, with the folder at the destination that its files go to.
struct ChainLevel {
    const Location* location;
    const ChainLevel* up;
    const Location* mirror;
    // Whether the mirror stood when the walk came to this folder.
    bool mirrorExists;
    // False where the mirror is not told: its path does not fit (nothing
    // lands there) or the walk is unguarded.
    bool mirrorTold;
};

// A folder within the destination, where the walk's copies land (outside
// a source that lies inside it), or one that the walk is already in (a
// link back to an ancestor) would have the walk read its own copies or go
// round for ever.
bool IsPassedOver(const Walk& walk, const Location& location, const ChainLevel* chain) {
    WalkLocations& locations = *walk.locations;
    if (locations.Within(location, locations.destination()) &&
        !(walk.sourceInsideDestination && locations.Within(location, locations.source())))
        return true;
    for (; chain != nullptr; chain = chain->up) {
        if (locations.Same(location, *chain->location)) return true;
    }
    for (std::size_t at = 0; at < walk.elsewhere->count; ++at) {
        if (locations.Within(location, walk.elsewhere->locations[at])) return true;
    }
    return false;
}

// Notes that the walk puts files into mirror; false when it lies outside
// the destination and there is no room left to note it.
bool NoteWritten(const Walk& walk, const Location& mirror) {
    WalkLocations& locations = *walk.locations;
    WrittenElsewhere& elsewhere = *walk.elsewhere;
    if (locations.Within(mirror, locations.destination())) return true;
    for (std::size_t at = 0; at < elsewhere.count; ++at) {
        if (locations.Within(mirror, elsewhere.locations[at])) return true;
    }
    if (elsewhere.count == WrittenElsewhere::kMost) return false;
    elsewhere.locations[elsewhere.count++] = mirror;
    return true;
}

// Copies one file to its mirrored place below the destination root, making
// the parent chain first unless folderReady says an earlier file of the same
// folder found or made it; a destination that does not fit is a failed copy.
bool CopyMirrored(const Walk& walk, const char* sourcePath, bool& folderReady) {
    // Only a path below the root has a part to mirror.
    if (std::strlen(sourcePath) <= walk.sourceRootLength) return false;
    char destination[kPathCapacity];
    if (!JoinPath(destination, sizeof destination, walk.destinationRoot, "", sourcePath + walk.sourceRootLength))
        return false;
    char parent[kPathCapacity] = "";
    CekFileLib::GetParentDir(destination, parent, sizeof parent);
    // A failed creation is retried for the next file and shows only as the
    // failure of the copies into that folder.
    if (!folderReady) folderReady = walk.system->MakeFolders(parent);
    return walk.system->CopyOneFile(sourcePath, destination, walk.failIfExists != 0);
}

int WalkLevel(const Walk& walk, const char* currentDir, const ChainLevel* chain);

// Walks a subfolder at sourcePath, listed as name: 1 or 0 as its walk gives,
// or 0 when where it leads, or where its files would go, cannot be told or
// lies within the source; -1 when it is passed over.
int WalkSubfolder(const Walk& walk, const char* sourcePath, const ListedEntry& entry, const ChainLevel* chain) {
    Location location;
    walk.locations->LocateSubfolder(*chain->location, sourcePath, entry.name, entry.isReparsePoint, location);
    // A folder whose location cannot be told might be the destination, so
    // it fails like one that cannot be listed.
    if (location.kind == LocationKind::kUnknown) return 0;
    if (IsPassedOver(walk, location, chain)) return -1;
    Location mirror;
    ChainLevel level{&location, chain, &mirror, false, false};
    char mirrorPath[kPathCapacity];
    if (chain->mirrorTold &&
        JoinPath(mirrorPath, sizeof mirrorPath, walk.destinationRoot, "", sourcePath + walk.sourceRootLength)) {
        level.mirrorTold = true;
        walk.locations->LocateMirror(*chain->mirror, chain->mirrorExists, mirrorPath, entry.name, level.mirrorExists,
                                     mirror);
        // Its copies would land in the source, or somewhere that cannot be
        // told apart from it.
        if (mirror.kind == LocationKind::kUnknown || walk.locations->Within(mirror, walk.locations->source()) ||
            !NoteWritten(walk, mirror))
            return 0;
    }
    return WalkLevel(walk, sourcePath, &level);
}

// The entries of one folder, taken as its listing delivers them.
class LevelVisitor final : public ListingVisitor {
public:
    LevelVisitor(const Walk& walk, const char* currentDir, const ChainLevel* chain)
        : walk_(walk), currentDir_(currentDir), chain_(chain) {}

    bool Visit(const ListedEntry& entry) override {
        if (entry.isFolder ? (!walk_.recurse || (entry.nameHeld && IsDotEntry(entry.name)))
                           : !IsChosen(entry.name, walk_.includeList, walk_.excludeList))
            return true;
        char sourcePath[kPathCapacity];
        // A path that does not fit fails its entry; it is never cut. So does
        // a name by which the system would reach another entry.
        if (!entry.nameHeld || !JoinPath(sourcePath, sizeof sourcePath, currentDir_, "\\", entry.name)) {
            result_ = 0;
        } else if (entry.isFolder) {
            const int walked = WalkSubfolder(walk_, sourcePath, entry, chain_);
            if (walked < 0) return true;
            result_ = walked;
        } else {
            result_ = CopyMirrored(walk_, sourcePath, destinationFolderReady_) ? 1 : 0;
        }
        if (walk_.stopOnError && result_ == 0) {
            stopped_ = true;
            return false;
        }
        return true;
    }

    int result() const { return stopped_ ? 0 : result_; }

private:
    const Walk& walk_;
    const char* currentDir_;
    const ChainLevel* chain_;
    int result_ = 1;
    bool stopped_ = false;
    // Every file of this folder lands in the same destination folder.
    bool destinationFolderReady_ = false;
};

int WalkLevel(const Walk& walk, const char* currentDir, const ChainLevel* chain) {
    LevelVisitor visitor(walk, currentDir, chain);
    if (!walk.system->List(currentDir, visitor)) return 0;
    return visitor.result();
}

// Walks currentDir from the roots that locations holds, which a walk without
// recursion never needs; mirrored when the destination root is where
// currentDir's files go and both roots were located.
int StartWalk(Walk& walk, const char* currentDir, WalkLocations& locations, bool mirrored) {
    WrittenElsewhere elsewhere;
    walk.elsewhere = &elsewhere;
    walk.locations = &locations;
    walk.sourceInsideDestination = locations.Within(locations.source(), locations.destination());
    const ChainLevel top{&locations.source(), nullptr, &locations.destination(), locations.destinationExists(),
                         mirrored};
    return WalkLevel(walk, currentDir, &top);
}

}  // namespace

int CopyTreeWith(FileSystem& system, const char* sourceRoot, const char* destinationRoot, const char* includeList,
                 const char* excludeList, int recurse, int failIfExists, int stopOnError) {
    char source[kPathCapacity];
    char destination[kPathCapacity];
    if (!PrepareRoot(system, source, sourceRoot) || !PrepareRoot(system, destination, destinationRoot)) return 0;
    if (CompareNoCase(source, destination) == 0) return 0;
    TrimRoot(source);
    TrimRoot(destination);
    WalkLocations locations(system);
    const bool located = recurse && locations.LocateRoots(source, destination);
    // A recursive walk would meet the copies it has just made; roots whose
    // locations cannot be told are refused too, as nothing would keep the
    // walk out of its own copies.
    if (recurse && (!located || locations.Within(locations.destination(), locations.source()))) return 0;
    Walk walk = Described(system, source, destination, includeList, excludeList, recurse, failIfExists, stopOnError);
    return StartWalk(walk, source, locations, located);
}

int WalkFolderWith(FileSystem& system, const char* sourceRoot, const char* currentDir, const char* destinationRoot,
                   const char* includeList, const char* excludeList, int recurse, int failIfExists, int stopOnError) {
    if (sourceRoot == nullptr || currentDir == nullptr || destinationRoot == nullptr) return 0;
    WalkLocations locations(system);
    // It refuses nothing: roots that cannot be told only leave the walk
    // unguarded.
    const bool located = recurse && locations.LocateRoots(currentDir, destinationRoot);
    Walk walk =
        Described(system, sourceRoot, destinationRoot, includeList, excludeList, recurse, failIfExists, stopOnError);
    return StartWalk(walk, currentDir, locations, located && std::strcmp(sourceRoot, currentDir) == 0);
}

}  // namespace vozora
