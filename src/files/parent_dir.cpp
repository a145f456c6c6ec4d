// The exported parent path, for paths in the process's ANSI code page.
#include "src/files/parent_path.h"
#include "vozora.h"

unsigned long CekFileLib::GetParentDir(const char* path, char* buffer, unsigned long capacity) {
    return vozora::ParentDir(path, buffer, capacity, vozora::AnsiLeadBytes());
}
