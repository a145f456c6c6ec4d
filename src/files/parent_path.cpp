// The parent of a path as text; the backslash is the only separator. Free of
// <windows.h>.
#include "src/files/parent_path.h"

#include <cstring>

#include "src/common/path_limits.h"
#include "src/common/text.h"

namespace vozora {

unsigned long ParentDir(const char* path, char* buffer, unsigned long capacity, const LeadBytes& lead) {
    if (path == nullptr || *path == '\0' || buffer == nullptr || capacity == 0) return kUnusableArguments;
    char work[kPathCapacity];
    // A path that does not fit is refused rather than cut to a different parent.
    if (!CopyIfFits(work, sizeof work, path)) return kUnusableArguments;
    TrimTrailingCharacter(work, '\\', lead);
    char* last = const_cast<char*>(FindLastCharacter(work, '\\', lead));
    if (last == nullptr) return 0;
    *last = '\0';
    const unsigned long length = static_cast<unsigned long>(last - work);
    const unsigned long room = capacity - 1;
    // Like a bounded copy: the rest of the room is NUL-filled, and the byte
    // after the copied characters is always a NUL; a parent that is cut
    // loses a two-byte character whole.
    const unsigned long copied =
        length < room ? length : static_cast<unsigned long>(CharacterBoundaryAtOrBefore(work, room, lead));
    std::memcpy(buffer, work, copied);
    std::memset(buffer + copied, 0, room - copied);
    buffer[copied] = '\0';
    return length > room ? room : length;
}

}  // namespace vozora
