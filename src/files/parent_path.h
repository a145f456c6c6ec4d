// The parent of a path as text, in a given code page. Free of <windows.h>.
#ifndef VOZORA_FILES_PARENT_PATH_H
#define VOZORA_FILES_PARENT_PATH_H

#include "src/common/lead_bytes.h"
#include "src/files/parent_dir.h"

namespace vozora {

// GetParentDir for path text whose two-byte characters lead says: the path
// is cut only between characters, and so is a parent too long for the
// buffer, which still gives capacity - 1.
unsigned long ParentDir(const char* path, char* buffer, unsigned long capacity, const LeadBytes& lead);

}  // namespace vozora

#endif  // VOZORA_FILES_PARENT_PATH_H
