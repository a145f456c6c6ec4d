// The file-name part of a path, as the runtime's path splitting finds it.
// Pure text, free of <windows.h>.
#ifndef VOZORA_ENGINEERING_FILE_NAME_PART_H
#define VOZORA_ENGINEERING_FILE_NAME_PART_H

#include <cstddef>

#include "src/common/lead_bytes.h"

namespace vozora {

// The part of path after a drive ("X:"), after the last backslash or slash,
// and before the last dot of what remains; a view into path, no copy. The
// path is read by characters of the code page whose two-byte characters
// lead says, the process's ANSI one unless given.
struct FileNamePart {
    const char* text;
    std::size_t length;
};

FileNamePart FindFileNamePart(const char* path, const LeadBytes& lead = AnsiLeadBytes());

}  // namespace vozora

#endif  // VOZORA_ENGINEERING_FILE_NAME_PART_H
