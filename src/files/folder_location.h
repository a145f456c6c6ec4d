// Where the folders of a tree walk are, from the answers of the file system
// it is given: the completed text of a path, where a folder really is (the
// same text for every path that reaches it, whatever drive letter, "." or
// ".." detour, link or spelling of a share the path takes) and what lies on
// a path. Free of <windows.h>.
#ifndef VOZORA_FILES_FOLDER_LOCATION_H
#define VOZORA_FILES_FOLDER_LOCATION_H

#include <cstddef>

#include "src/common/path_limits.h"
#include "src/files/file_system.h"

namespace vozora {

// Writes into completed (kLocationCapacity bytes) the folder that a walk
// lists as path, completed as the system completes it (current directory,
// drive, "." and ".."), without a trailing backslash; false, completed
// untouched, when it cannot be completed or does not fit.
bool CompletedPath(FileSystem& system, const char* path, char* completed);

// Writes into location (kLocationCapacity bytes) where the folder that a walk
// lists as path (the folder whose entries are path\name) is or, once made,
// will be, without a trailing backslash; false, location untouched, when that
// cannot be told: the path cannot be completed, the nearest folder of it that
// exists cannot be opened or named, or the location does not fit. A folder
// is named by its final path in the drive form ("C:\a"); one on a share, or
// one whose final path the system cannot give, by its volume's serial number
// and its path from that volume's root ("\\?\0000ABCD\a"), so two spellings
// of one share and a volume without a drive letter are located too.
bool FolderLocation(FileSystem& system, const char* path, char* location);

// What the system says of the folder at the first length characters of path
// (fewer than kLocationCapacity): missing, a plain entry, a link or other
// reparse point, or unknown when it cannot say.
FolderKind KindOf(FileSystem& system, const char* path, std::size_t length);

}  // namespace vozora

#endif  // VOZORA_FILES_FOLDER_LOCATION_H
