// Where the folders of one tree walk lie, told apart as cheaply as the roots
// allow. Below a folder that both roots share, through plain folders only,
// a path's text says where it leads; only links, folders that may be the
// destination and roots that take other ways need the file system's own
// resolution, and each costs opening a folder. Free of <windows.h>.
#ifndef VOZORA_FILES_WALK_LOCATIONS_H
#define VOZORA_FILES_WALK_LOCATIONS_H

#include <cstddef>

#include "src/files/folder_location.h"

namespace vozora {

// One folder's location: its completed path below the roots' shared folder,
// or, resolved, its location as FolderLocation gives it.
struct Location {
    char text[kLocationCapacity];
    // False when it could not be told.
    bool known;
    bool resolved;
};

// The locations of one walk, which compares them; not shared between walks.
class WalkLocations {
public:
    // Locates the source and destination roots of a walk, both resolved or
    // neither, so LocationWithin compares them; false, both unknown, when
    // either cannot be.
    bool LocateRoots(const char* source, const char* destination, Location& sourceLocation,
                     Location& destinationLocation);

    // Locates the subfolder name of the folder at parent, its path being
    // path; isLink when the listing marks it as a link or other reparse point.
    void LocateSubfolder(const Location& parent, const char* path, const char* name, bool isLink,
                         Location& location);

    // True when a and b are known to be the same folder.
    bool Same(const Location& a, const Location& b);

private:
    // Resolves the shared folder the first time a text meets a resolved
    // location; false when it cannot be resolved.
    bool ResolveShared();

    // The destination's own last name, empty for a root. A plain subfolder
    // of that name may be the destination reached another way (under Wine,
    // through a drive whose root is a plain folder), so it is looked up, and
    // for a root every subfolder is.
    char destinationName_[kLocationCapacity] = "";
    char shared_[kLocationCapacity] = "";
    std::size_t sharedLength_ = 0;
    char resolvedShared_[kLocationCapacity] = "";
    std::size_t resolvedSharedLength_ = 0;
    enum class Resolution { kNotAsked, kResolved, kUnknown } sharedResolution_ = Resolution::kNotAsked;
};

}  // namespace vozora

#endif  // VOZORA_FILES_WALK_LOCATIONS_H
