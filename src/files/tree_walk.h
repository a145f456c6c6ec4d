// The filtered tree copy and its walk, through the file system they are
// given. Free of <windows.h>.
//
// The rule: a tree copy never reads a folder that lies within its
// destination or that the call has written into, however it is reached (a
// link, a name the system shortens, a short name, another spelling of a
// share), never writes into its source, and copies everything else. (A
// copy without recursion reads only the source's own files, and may put
// them into a folder below it.)
//
// - Where a folder lies is where the file system puts it, not what its text
//   says (walk_locations.h, folder_location.h): both roots are completed and,
//   where their text could mislead, located by the system, by final path or
//   by volume and path there. A recursive copy into a folder inside its own
//   source is refused before anything is touched, and so are roots that
//   cannot be located.
// - The walk passes over a subfolder that lies within the destination, one
//   that it is already in (a link back), or one within a folder outside the
//   destination that it has put files into (through a link that stood in
//   the destination), as it passes over a folder it does not copy: the
//   result is left as it was. Where the source itself lies inside the
//   destination, its own folders are walked.
// - Before a subfolder is walked, the folder that its files go to is
//   located: one that lies within the source (a link in the destination, or
//   a source inside the destination whose subfolder mirrors onto the source
//   itself) fails that subfolder's entry, as one that cannot be listed does,
//   and so does a subfolder whose location the system cannot give (or the
//   ninth folder outside the destination that the walk would write into).
// - A listed name that does not name its entry (a trailing dot or blank,
//   which the system drops, or a character the ANSI code page lacks, which
//   it lists as a look-alike or "?") fails that entry where it would be
//   walked or copied: by that name the walk would read or write another
//   entry. It counts as a copy that failed, at its place in the walk (the
//   last operation decides, stop-on-error stops there). It is not copied
//   under its own name: the walk's paths, the lists' matching and the
//   259-character limits are ANSI text, and such a name has none.
// - Cost: opening a folder to ask where it is takes about 0.4 ms under Wine,
//   about as much as listing it, and two such look-ups made the copy of four
//   files of 1 MB 12 % slower than a bare loop; so the system is asked only
//   where the text could mislead: below the folder both roots share, roots
//   of plain names (ASCII without "~", no link as far as they exist) are
//   compared by text; in the walk a listed
//   subfolder lies below its parent under its listed name unless the listing
//   marks it as a reparse point or it bears the destination's own name
//   (under Wine a drive's root may be a plain folder of the source, and
//   below a destination that is a drive's root every subfolder is looked
//   up); a destination folder that stood before the walk is asked its
//   attributes, and looked up only when it is a link or its name could be a
//   short one.
#ifndef VOZORA_FILES_TREE_WALK_H
#define VOZORA_FILES_TREE_WALK_H

#include "src/files/file_system.h"

namespace vozora {

// CekFileLib::CopyTreeEx through system.
int CopyTreeWith(FileSystem& system, const char* sourceRoot, const char* destinationRoot, const char* includeList,
                 const char* excludeList, int recurse, int failIfExists, int stopOnError);

// CekFileLib::WalkFolder through system: roots that cannot be located leave
// the walk unguarded, never refused.
int WalkFolderWith(FileSystem& system, const char* sourceRoot, const char* currentDir, const char* destinationRoot,
                   const char* includeList, const char* excludeList, int recurse, int failIfExists, int stopOnError);

}  // namespace vozora

#endif  // VOZORA_FILES_TREE_WALK_H
