// The questions a tree walk asks the file system about its folders: the
// completed text of a path, where a folder really is (the same text for
// every path that reaches it, whatever drive letter, "." or ".." detour or
// link the path takes) and what lies on a path. Free of <windows.h>.
#ifndef VOZORA_FILES_FOLDER_LOCATION_H
#define VOZORA_FILES_FOLDER_LOCATION_H

#include <cstddef>

#include "src/common/path_limits.h"

namespace vozora {

// Writes into completed (kLocationCapacity bytes) the folder that a walk
// lists as path, completed as the system completes it (current directory,
// drive, "." and ".."), without a trailing backslash; false, completed
// untouched, when it cannot be completed or does not fit.
bool CompletedPath(const char* path, char* completed);

// Writes into location (kLocationCapacity bytes) where the folder that a walk
// lists as path (the folder whose entries are path\name) is or, once made,
// will be, without a trailing backslash; false, location untouched, when that
// cannot be told: the path cannot be completed, the nearest folder of it that
// exists cannot be opened or named, or the location does not fit.
bool FolderLocation(const char* path, char* location);

// What the first length characters of a completed path name.
enum class FolderKind { kMissing, kPlain, kReparsePoint, kUnknown };

// What the system says of the folder at the first length characters of path
// (fewer than kLocationCapacity): missing, a plain entry, a link or other
// reparse point, or unknown when it cannot say.
FolderKind KindOf(const char* path, std::size_t length);

}  // namespace vozora

#endif  // VOZORA_FILES_FOLDER_LOCATION_H
