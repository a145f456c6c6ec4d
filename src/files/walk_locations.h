// Where the folders of one tree walk lie, told apart as cheaply as the roots
// allow: by their text where it cannot mislead, else by the file system's
// own resolution, which costs opening a folder (TextDecides says which),
// asked of the file system the walk is given. Free of <windows.h>.
#ifndef VOZORA_FILES_WALK_LOCATIONS_H
#define VOZORA_FILES_WALK_LOCATIONS_H

#include <cstddef>

#include "src/common/path_limits.h"
#include "src/files/file_system.h"

namespace vozora {

// How a location was told.
enum class LocationKind {
    // It could not be.
    kUnknown,
    // The completed path of a folder that lies below the roots' shared
    // folder through plain folders only.
    kText,
    // Where the system resolves it, as FolderLocation gives it.
    kResolved,
};

// One folder's location.
struct Location {
    char text[kLocationCapacity];
    LocationKind kind = LocationKind::kUnknown;
};

// The locations of one walk, its roots' among them, which compares them; not
// shared between walks.
class WalkLocations {
public:
    explicit WalkLocations(FileSystem& system) : system_(system) {}

    // Locates the source and destination roots of a walk, both by text or
    // both resolved; false, both unknown, when either cannot be located.
    bool LocateRoots(const char* source, const char* destination);

    const Location& source() const { return source_; }
    const Location& destination() const { return destination_; }
    // Whether the destination root stood when the roots were located.
    bool destinationExists() const { return destinationExists_; }

    // Locates the subfolder name of the folder at parent, its path being
    // path; isReparsePoint when the listing marks it as a link or other
    // reparse point. Unknown when it cannot be told where it leads.
    void LocateSubfolder(const Location& parent, const char* path, const char* name, bool isReparsePoint,
                         Location& location);

    // Locates the folder at path, below the destination, where the walk
    // puts the files of a source folder; parent is where the folder above it
    // is and parentExists whether it stood there, and exists is set to
    // whether this one does. Unknown when it cannot be told where it leads.
    void LocateMirror(const Location& parent, bool parentExists, const char* path, const char* name, bool& exists,
                      Location& location);

    // True when a and b are known to be the same folder.
    bool Same(const Location& a, const Location& b);

    // True when inner is known to be outer or to lie below it.
    bool Within(const Location& inner, const Location& outer);

private:
    // Where a name met on the way to a folder comes from.
    enum class NameSource { kCallersText, kListing };

    // Whether the text may decide where the folder reached by a name of
    // length bytes lies, given where the folder above it lies.
    bool TextDecides(const char* name, std::size_t length, bool isReparsePoint, NameSource source) const;

    // Whether every name of root after its first shared characters lets the
    // text decide, as the system finds those of them that exist; exists
    // says whether all of them do.
    bool RootTextDecides(const char* root, std::size_t shared, bool& exists) const;

    // Compares two known locations with relation, a text one first put as
    // the system names it when the other is resolved.
    bool Compare(const Location& a, const Location& b, bool (*relation)(const char*, const char*));

    // Writes into named where the system puts a text location; false when
    // the shared folder cannot be resolved or the result does not fit.
    bool SystemText(const Location& text, char* named);

    // Resolves the shared folder the first time it is needed; false when it
    // cannot be resolved.
    bool ResolveShared();

    // Where the system resolves path, below where the roots are told.
    void Resolve(const char* path, Location& location);

    FileSystem& system_;
    Location source_;
    Location destination_;
    // The destination's own last name, empty for a root.
    char destinationName_[kLocationCapacity] = "";
    bool destinationExists_ = false;
    char shared_[kLocationCapacity] = "";
    std::size_t sharedLength_ = 0;
    char resolvedShared_[kLocationCapacity] = "";
    enum class Resolution { kNotAsked, kResolved, kUnknown } sharedResolution_ = Resolution::kNotAsked;
};

}  // namespace vozora

#endif  // VOZORA_FILES_WALK_LOCATIONS_H
