// What GetParentDir answers besides a length, for the functions built on it.
// Free of <windows.h>.
#ifndef VOZORA_FILES_PARENT_DIR_H
#define VOZORA_FILES_PARENT_DIR_H

#include "src/common/lead_bytes.h"

namespace vozora {

// GetParentDir's result for unusable arguments: 32 bits set, also where
// unsigned long is wider.
constexpr unsigned long kUnusableArguments = 0xFFFFFFFFul;

// GetParentDir for path text whose two-byte characters lead says, which is
// cut only between characters.
unsigned long ParentDir(const char* path, char* buffer, unsigned long capacity, const LeadBytes& lead);

}  // namespace vozora

#endif  // VOZORA_FILES_PARENT_DIR_H
