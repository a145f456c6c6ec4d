/*
 * Joins a directory and a counted name with a backslash, checking the room before writing.
 */
#include "src/locations/joined_path.h"

#include <cstring>

#include "text.h"

namespace vozora {

bool JoinPath(char* output, std::size_t capacity, const char* directory, const char* name,
              std::size_t nameLength) {
    if (capacity == 0) return false;
    const std::size_t limit = capacity - 1;
    const std::size_t directoryLength = BoundedLength(directory, limit);
    // The first test keeps the subtraction from wrapping: with capacity 8, limit is 7 and a
    // directory of 3 leaves 3 for the name.
    if (directoryLength >= limit || nameLength > limit - directoryLength - 1) return false;
    std::memcpy(output, directory, directoryLength);
    output[directoryLength] = '\\';
    std::memcpy(output + directoryLength + 1, name, nameLength);
    output[directoryLength + 1 + nameLength] = '\0';
    return true;
}

}  // namespace vozora
