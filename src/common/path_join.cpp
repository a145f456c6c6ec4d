/*
 * Builds a path from three pieces in a fixed buffer, measuring them all before the first byte is
 * copied.
 */
#include "src/common/path_join.h"

namespace vozora {

bool JoinPath(char* out, std::size_t capacity, const char* first, const char* separator, const char* second,
              std::size_t secondLength) {
    const std::size_t firstLength = std::strlen(first);
    const std::size_t separatorLength = std::strlen(separator);
    // Compared piecewise, so no sum can wrap around.
    if (firstLength >= capacity || separatorLength >= capacity - firstLength ||
        secondLength >= capacity - firstLength - separatorLength)
        return false;
    // With capacity 8, a first of 4 and a separator of 1, second may have 2 bytes: 7 in all plus
    // the terminator.
    std::memcpy(out, first, firstLength);
    std::memcpy(out + firstLength, separator, separatorLength);
    std::memcpy(out + firstLength + separatorLength, second, secondLength);
    out[firstLength + separatorLength + secondLength] = '\0';
    return true;
}

}  // namespace vozora
