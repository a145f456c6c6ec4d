// What the completed texts of a walk's two roots tell before the file
// system is asked. Free of <windows.h>.
#ifndef VOZORA_FILES_ROOT_TEXTS_H
#define VOZORA_FILES_ROOT_TEXTS_H

#include <cstddef>

namespace vozora {

// Length of the longest folder that both completed drive paths ("X:" or
// "X:\..." without a trailing backslash) begin with, A to Z equal to a to z:
// 2 for the drive alone, 0 when they are on different drives or either is
// no drive path.
std::size_t SharedFolderLength(const char* a, const char* b);

// True when the length bytes at name can only name the entry whose listed
// name is the same with A to Z folded: printable ASCII, none of the marks
// of a short name ("~"), a stream (":") or a pattern, and no trailing dot
// or space, which the system drops.
bool IsPlainName(const char* name, std::size_t length);

}  // namespace vozora

#endif  // VOZORA_FILES_ROOT_TEXTS_H
