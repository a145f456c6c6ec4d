// What GetParentDir answers besides a length, for the functions built on it.
// Free of <windows.h>.
#ifndef VOZORA_FILES_PARENT_DIR_H
#define VOZORA_FILES_PARENT_DIR_H

namespace vozora {

// GetParentDir's result for unusable arguments: 32 bits set, also where
// unsigned long is wider.
constexpr unsigned long kUnusableArguments = 0xFFFFFFFFul;

}  // namespace vozora

#endif  // VOZORA_FILES_PARENT_DIR_H
