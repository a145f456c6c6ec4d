// Folder locations from the system's own resolution of a path: the full path
// for the text, the final path of an opened folder, or its volume and its
// path there, for where it leads.

#include "src/files/folder_location.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "src/common/path_join.h"
#include "src/files/location_text.h"

namespace vozora {

namespace {

// The folder whose entries are path\name, completed as the system completes
// it: a drive alone ("C:") or nothing names the drive's root only with a
// backslash after it; any other path is completed as it stands, as a suffix
// could make a path of 259 characters too long for the system.
bool Absolute(FileSystem& system, const char* path, char* absolute) {
    const std::size_t length = std::strlen(path);
    char folder[kLocationCapacity];
    const bool namesRoot = length == 0 || path[length - 1] == ':';
    if (!JoinPath(folder, sizeof folder, path, namesRoot ? "\\" : "", "")) return false;
    return system.CompletePath(folder, absolute, kLocationCapacity);
}

// The location of a folder by its volume: "\\?\", the serial in eight hex
// digits and its path from the volume's root.
OpenAnswer VolumeLocation(FileSystem& system, const char* absolute, char* location) {
    std::uint32_t serial = 0;
    char relative[kLocationCapacity];
    const OpenAnswer answer = system.VolumePath(absolute, serial, relative, sizeof relative);
    if (answer != OpenAnswer::kNamed) return answer;
    char volume[16];
    std::snprintf(volume, sizeof volume, "\\\\?\\%08lX", static_cast<unsigned long>(serial));
    if (relative[0] != '\\' || !JoinPath(location, kLocationCapacity, volume, "", relative))
        return OpenAnswer::kUnnamed;
    DropTrailingSeparator(location);
    return OpenAnswer::kNamed;
}

// Where what absolute names is: its final path in the drive form, or, on a
// share (whose final path has as many spellings as the share has) and where
// the system cannot give it, its volume form.
OpenAnswer Located(FileSystem& system, const char* absolute, char* location) {
    char final[kLocationCapacity];
    unsigned long error = 0;
    const OpenAnswer answer = system.FinalPath(absolute, final, sizeof final, error);
    if (answer == OpenAnswer::kMissing || answer == OpenAnswer::kUnopened) return answer;
    if (answer == OpenAnswer::kNamed) {
        const char* prefix = nullptr;
        const char* plain = WithoutVerbatimPrefix(final, prefix);
        if (*prefix == '\0') {
            if (!JoinPath(location, kLocationCapacity, prefix, "", plain)) return OpenAnswer::kUnnamed;
            DropTrailingSeparator(location);
            return OpenAnswer::kNamed;
        }
    }
    return VolumeLocation(system, absolute, location);
}

}  // namespace

bool CompletedPath(FileSystem& system, const char* path, char* completed) {
    char absolute[kLocationCapacity];
    if (!Absolute(system, path, absolute)) return false;
    DropTrailingSeparator(absolute);
    std::memcpy(completed, absolute, std::strlen(absolute) + 1);
    return true;
}

bool FolderLocation(FileSystem& system, const char* path, char* location) {
    char absolute[kLocationCapacity];
    if (!Absolute(system, path, absolute)) return false;
    // Folders not made yet are made as plain folders below the nearest one
    // that exists, so that one's location decides where they land; its own
    // path may run through a link or another drive letter, so its text does
    // not. What follows it is already free of "." and "..".
    char probe[kLocationCapacity];
    std::size_t tail = std::strlen(absolute);
    std::memcpy(probe, absolute, tail + 1);
    for (;;) {
        char found[kLocationCapacity];
        switch (Located(system, probe, found)) {
            case OpenAnswer::kNamed:
                return JoinPath(location, kLocationCapacity, found, "", absolute + tail);
            case OpenAnswer::kMissing:
                if (!CutLastName(probe, tail)) return false;
                break;
            case OpenAnswer::kUnopened:
            case OpenAnswer::kUnnamed:
                // A folder that exists but cannot be opened or named has no
                // location that could be told: its text might lead anywhere.
                return false;
        }
    }
}

FolderKind KindOf(FileSystem& system, const char* path, std::size_t length) {
    char folder[kLocationCapacity];
    if (length >= sizeof folder) return FolderKind::kUnknown;
    std::memcpy(folder, path, length);
    folder[length] = '\0';
    return system.KindOf(folder);
}

}  // namespace vozora
