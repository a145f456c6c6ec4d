// Walk locations from texts where only plain folders lie on the way, and
// from the system's resolution elsewhere.

#include "src/files/walk_locations.h"

#include <cstring>

#include "src/common/path_join.h"
#include "src/common/text.h"
#include "src/files/folder_location.h"
#include "src/files/location_text.h"

namespace vozora {

namespace {

// How two locations can be compared.
enum class Pairing { kNotAtAll, kAsTheyAre, kFirstAsTheSystemNamesIt, kSecondAsTheSystemNamesIt };

Pairing PairingOf(const Location& a, const Location& b) {
    if (a.kind == LocationKind::kUnknown || b.kind == LocationKind::kUnknown) return Pairing::kNotAtAll;
    if (a.kind == b.kind) return Pairing::kAsTheyAre;
    return a.kind == LocationKind::kText ? Pairing::kFirstAsTheSystemNamesIt : Pairing::kSecondAsTheSystemNamesIt;
}

}  // namespace

// Asking the system where a folder leads costs opening it, so the text
// decides wherever it cannot mislead: tree_walk.h states the rule and its
// cost. Answering false here has every root and every walked folder looked
// up.
bool WalkLocations::TextDecides(const char* name, std::size_t length, bool isReparsePoint, NameSource source) const {
    if (isReparsePoint) return false;
    // A caller's name may be a short name, or one whose trailing dot or space
    // the system drops, and then is the text of another folder.
    if (source == NameSource::kCallersText) return IsPlainName(name, length);
    // Under Wine a drive's root may be a plain folder of the source: a listed
    // folder of the destination's own name may be the destination reached
    // through such a drive, and below a destination that is a drive's root
    // any listed folder may be.
    return destinationName_[0] != '\0' && CompareAsciiNoCase(name, destinationName_) != 0;
}

bool WalkLocations::RootTextDecides(const char* root, std::size_t shared, bool& exists) const {
    // Folders not made yet are made as plain ones.
    exists = true;
    for (PathNames names(root, shared); names.Next();) {
        const FolderKind kind = exists ? KindOf(system_, root, names.end()) : FolderKind::kMissing;
        if (kind == FolderKind::kUnknown) return false;
        exists = kind != FolderKind::kMissing;
        if (!TextDecides(names.name(), names.length(), kind == FolderKind::kReparsePoint, NameSource::kCallersText))
            return false;
    }
    return true;
}

bool WalkLocations::LocateRoots(const char* source, const char* destination) {
    source_.kind = LocationKind::kUnknown;
    destination_.kind = LocationKind::kUnknown;
    if (!CompletedPath(system_, source, source_.text) || !CompletedPath(system_, destination, destination_.text))
        return false;
    const std::size_t shared = SharedFolderLength(source_.text, destination_.text);
    LocationKind kind = LocationKind::kText;
    bool sourceExists = false;
    if (shared != 0 && RootTextDecides(source_.text, shared, sourceExists) &&
        RootTextDecides(destination_.text, shared, destinationExists_)) {
        std::memcpy(shared_, source_.text, shared);
        shared_[shared] = '\0';
        sharedLength_ = shared;
    } else {
        if (!FolderLocation(system_, source, source_.text) || !FolderLocation(system_, destination, destination_.text))
            return false;
        destinationExists_ = system_.KindOf(destination) != FolderKind::kMissing;
        kind = LocationKind::kResolved;
    }
    const char* name = LastName(destination_.text);
    std::memcpy(destinationName_, name, std::strlen(name) + 1);
    source_.kind = kind;
    destination_.kind = kind;
    return true;
}

void WalkLocations::LocateSubfolder(const Location& parent, const char* path, const char* name, bool isReparsePoint,
                                    Location& location) {
    // Where the text decides, a subfolder lies below its parent under its
    // listed name.
    if (parent.kind != LocationKind::kUnknown &&
        TextDecides(name, std::strlen(name), isReparsePoint, NameSource::kListing) &&
        JoinPath(location.text, kLocationCapacity, parent.text, "\\", name)) {
        location.kind = parent.kind;
        return;
    }
    Resolve(path, location);
}

void WalkLocations::LocateMirror(const Location& parent, bool parentExists, const char* path, const char* name,
                                 bool& exists, Location& location) {
    // Below a folder that did not stand, the walk makes every folder itself,
    // as a plain one.
    const FolderKind kind = parentExists ? system_.KindOf(path) : FolderKind::kMissing;
    exists = kind != FolderKind::kMissing && kind != FolderKind::kUnknown;
    if (kind == FolderKind::kUnknown || parent.kind == LocationKind::kUnknown) {
        location.kind = LocationKind::kUnknown;
        return;
    }
    // A name that stood there before the walk could be a short name or a
    // link, as in a caller's text.
    const bool plain =
        kind == FolderKind::kMissing ||
        TextDecides(name, std::strlen(name), kind == FolderKind::kReparsePoint, NameSource::kCallersText);
    if (plain && JoinPath(location.text, kLocationCapacity, parent.text, "\\", name)) {
        location.kind = parent.kind;
        return;
    }
    Resolve(path, location);
}

void WalkLocations::Resolve(const char* path, Location& location) {
    // Among text locations a resolved one is compared through the resolved
    // shared folder, so it is told only when that is.
    const bool told =
        FolderLocation(system_, path, location.text) && (source_.kind != LocationKind::kText || ResolveShared());
    location.kind = told ? LocationKind::kResolved : LocationKind::kUnknown;
}

bool WalkLocations::Same(const Location& a, const Location& b) { return Compare(a, b, SamePath); }

bool WalkLocations::Within(const Location& inner, const Location& outer) { return Compare(inner, outer, PathWithin); }

bool WalkLocations::Compare(const Location& a, const Location& b, bool (*relation)(const char*, const char*)) {
    char named[kLocationCapacity];
    switch (PairingOf(a, b)) {
        case Pairing::kAsTheyAre:
            return relation(a.text, b.text);
        case Pairing::kFirstAsTheSystemNamesIt:
            return SystemText(a, named) && relation(named, b.text);
        case Pairing::kSecondAsTheSystemNamesIt:
            return SystemText(b, named) && relation(a.text, named);
        case Pairing::kNotAtAll:
            break;
    }
    return false;
}

bool WalkLocations::SystemText(const Location& text, char* named) {
    // A text leads from where the shared folder lies through plain folders.
    return ResolveShared() && JoinPath(named, kLocationCapacity, resolvedShared_, "", text.text + sharedLength_);
}

bool WalkLocations::ResolveShared() {
    if (sharedResolution_ == Resolution::kNotAsked)
        sharedResolution_ =
            FolderLocation(system_, shared_, resolvedShared_) ? Resolution::kResolved : Resolution::kUnknown;
    return sharedResolution_ == Resolution::kResolved;
}

}  // namespace vozora
