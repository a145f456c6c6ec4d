// The parent of a path as text; the backslash is the only separator. Free of
// <windows.h>.
#include <cstring>

#include "src/common/path_limits.h"
#include "src/common/text.h"
#include "src/files/parent_dir.h"
#include "vozora.h"

unsigned long CekFileLib::GetParentDir(const char* path, char* buffer, unsigned long capacity) {
    if (path == nullptr || *path == '\0' || buffer == nullptr || capacity == 0) return vozora::kUnusableArguments;
    char work[vozora::kPathCapacity];
    // A path that does not fit is refused rather than cut to a different parent.
    if (!vozora::CopyIfFits(work, sizeof work, path)) return vozora::kUnusableArguments;
    CekStringLib::TrimRight(work, '\\');
    char* last = std::strrchr(work, '\\');
    if (last == nullptr) return 0;
    *last = '\0';
    const unsigned long length = static_cast<unsigned long>(last - work);
    const unsigned long room = capacity - 1;
    // Like a bounded copy: the rest of the room is NUL-filled, and the byte
    // after the copied characters is always a NUL.
    const unsigned long copied = length < room ? length : room;
    std::memcpy(buffer, work, copied);
    std::memset(buffer + copied, 0, room - copied);
    buffer[copied] = '\0';
    return length > room ? room : length;
}
