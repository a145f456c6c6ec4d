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

// Writes into completed (kLocationCapacity bytes) the folder that a walk
// lists as path, completed as the system completes it (current directory,
// drive, "." and ".."), without a trailing backslash; false, completed
// untouched, when it cannot be completed or does not fit.
bool CompletedPath(const char* path, char* completed);

// Writes into location (kLocationCapacity bytes) where the folder that a walk
// lists as path (the folder whose entries are path\name) is or, once made,
// will be, without a trailing backslash; false, location untouched, when the
// path cannot be made absolute or its location does not fit.
bool FolderLocation(const char* path, char* location);

// True when inner is outer or lies below it, with only A to Z equal to a to
// z: where they exist, locations are spelled as the file system keeps the
// names, and a locale's wider folding could join two distinct folders.
bool LocationWithin(const char* inner, const char* outer);

}  // namespace vozora

#endif  // VOZORA_FILES_FOLDER_LOCATION_H
