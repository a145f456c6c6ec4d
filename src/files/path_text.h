// Limits of path texts shared by the file functions. Free of <windows.h>.
#ifndef VOZORA_FILES_PATH_TEXT_H
#define VOZORA_FILES_PATH_TEXT_H

#include <cstddef>

#include "path_join.h"

namespace vozora {

// 259 characters and the terminator: what the Windows file functions take.
constexpr std::size_t kPathCapacity = 260;
// GetParentDir's result for unusable arguments: 32 bits set, also where
// unsigned long is wider.
constexpr unsigned long kNoParentDir = 0xFFFFFFFFul;
}  // namespace vozora

#endif  // VOZORA_FILES_PATH_TEXT_H
