// Where a folder really is, as the file system resolves its path: the same
// text for every path that reaches it, whatever drive letter, "." or ".."
// detour or link the path takes. Free of <windows.h>.
#ifndef VOZORA_FILES_FOLDER_LOCATION_H
#define VOZORA_FILES_FOLDER_LOCATION_H

#include <cstddef>

namespace vozora {

// Capacity of a location: a resolved path of 259 characters and what the
// file system puts before it.
constexpr std::size_t kLocationCapacity = 512;

// Writes into location (kLocationCapacity bytes) where the folder that a walk
// lists as path (the folder whose entries are path\name) is or, once made,
// will be, without a trailing backslash; false, location untouched, when the
// path cannot be made absolute or its location does not fit.
bool FolderLocation(const char* path, char* location);

// True when inner is outer or lies below it, letter case ignored as for the
// roots of a tree copy.
bool LocationWithin(const char* inner, const char* outer);

}  // namespace vozora

#endif  // VOZORA_FILES_FOLDER_LOCATION_H
