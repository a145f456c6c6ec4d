// Creates a directory, making the missing folders above it first.
#include <io.h>

#include "platform/windows_support.h"
#include "src/common/path_limits.h"
#include "src/common/text.h"
#include "src/files/parent_dir.h"
#include "vozora.h"

int CekFileLib::CreateDir(const char* path) {
    if (path == nullptr) return 0;
    // Its parent could not be taken whole, so such a path is refused at once.
    if (vozora::BoundedLength(path, vozora::kPathCapacity - 1) >= vozora::kPathCapacity) return 0;
    // An existing file counts as well as an existing directory.
    if (::_access(path, 0) == 0) return 1;
    if (::CreateDirectoryA(path, nullptr)) return 1;
    if (::GetLastError() != ERROR_PATH_NOT_FOUND) return 0;
    char parent[vozora::kPathCapacity];
    const unsigned long length = GetParentDir(path, parent, sizeof parent);
    if (length == 0 || length == vozora::kUnusableArguments) return 0;
    if (CreateDir(parent) == 0) return 0;
    return ::CreateDirectoryA(path, nullptr) ? 1 : 0;
}
