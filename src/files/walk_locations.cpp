// Walk locations from texts where only plain folders lie on the way, and
// from the system's resolution elsewhere.

#include "src/files/walk_locations.h"

#include <cstring>

#include "platform/windows_support.h"
#include "src/common/path_join.h"
#include "src/common/text.h"
#include "src/files/root_texts.h"

namespace vozora {

namespace {

// True when every folder of the completed path after its first length
// characters has a plain name and, as far as it exists, is no link or other
// reparse point: from there on, its text alone says where it leads. Folders
// not made yet are made as plain ones.
bool PlainBelow(const char* path, std::size_t length) {
    bool exists = true;
    for (std::size_t at = length; path[at] == '\\';) {
        std::size_t end = at + 1;
        while (path[end] != '\0' && path[end] != '\\') ++end;
        if (!IsPlainName(path + at + 1, end - at - 1)) return false;
        if (exists) {
            char folder[kLocationCapacity];
            std::memcpy(folder, path, end);
            folder[end] = '\0';
            const DWORD attributes = ::GetFileAttributesA(folder);
            if (attributes == INVALID_FILE_ATTRIBUTES) {
                const DWORD error = ::GetLastError();
                if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) return false;
                exists = false;
            } else if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
                return false;
            }
        }
        at = end;
    }
    return true;
}

void SetLocation(Location& location, bool known, bool resolved) {
    location.known = known;
    location.resolved = resolved;
}

// The last name of a location, empty for a drive's or a share's root.
const char* LastName(const char* location) {
    const char* cut = std::strrchr(location, '\\');
    if (cut == nullptr || (location[0] == '\\' && std::strchr(location + 2, '\\') == cut)) return "";
    return cut + 1;
}

}  // namespace

bool WalkLocations::LocateRoots(const char* source, const char* destination, Location& sourceLocation,
                                Location& destinationLocation) {
    SetLocation(sourceLocation, false, false);
    SetLocation(destinationLocation, false, false);
    if (!CompletedPath(source, sourceLocation.text) || !CompletedPath(destination, destinationLocation.text))
        return false;
    const std::size_t shared = SharedFolderLength(sourceLocation.text, destinationLocation.text);
    if (shared != 0 && PlainBelow(sourceLocation.text, shared) && PlainBelow(destinationLocation.text, shared)) {
        std::memcpy(shared_, sourceLocation.text, shared);
        shared_[shared] = '\0';
        sharedLength_ = shared;
        SetLocation(sourceLocation, true, false);
        SetLocation(destinationLocation, true, false);
    } else {
        if (!FolderLocation(source, sourceLocation.text) || !FolderLocation(destination, destinationLocation.text))
            return false;
        SetLocation(sourceLocation, true, true);
        SetLocation(destinationLocation, true, true);
    }
    const char* name = LastName(destinationLocation.text);
    std::memcpy(destinationName_, name, std::strlen(name) + 1);
    return true;
}

void WalkLocations::LocateSubfolder(const Location& parent, const char* path, const char* name, bool isLink,
                                    Location& location) {
    // A plain subfolder lies below its parent under its listed name.
    const bool mayBeDestination = destinationName_[0] == '\0' || CompareAsciiNoCase(name, destinationName_) == 0;
    if (!isLink && !mayBeDestination && parent.known &&
        JoinPath(location.text, kLocationCapacity, parent.text, "\\", name)) {
        SetLocation(location, true, parent.resolved);
        return;
    }
    SetLocation(location, FolderLocation(path, location.text), true);
}

bool WalkLocations::Same(const Location& a, const Location& b) {
    if (!a.known || !b.known) return false;
    // Letter case as for LocationWithin.
    if (a.resolved == b.resolved) return CompareAsciiNoCase(a.text, b.text) == 0;
    const Location& text = a.resolved ? b : a;
    const Location& resolved = a.resolved ? a : b;
    // A text leads from where the shared folder lies through plain folders.
    return ResolveShared() && LocationWithin(resolved.text, resolvedShared_) &&
           CompareAsciiNoCase(resolved.text + resolvedSharedLength_, text.text + sharedLength_) == 0;
}

bool WalkLocations::ResolveShared() {
    if (sharedResolution_ == Resolution::kNotAsked) {
        const bool resolved = FolderLocation(shared_, resolvedShared_);
        resolvedSharedLength_ = resolved ? std::strlen(resolvedShared_) : 0;
        sharedResolution_ = resolved ? Resolution::kResolved : Resolution::kUnknown;
    }
    return sharedResolution_ == Resolution::kResolved;
}

}  // namespace vozora
