/*
 * Joins three texts into one buffer, measuring them all before the first byte is written.
 */
#include "path_text.h"

#include <cstring>

namespace vozora {

bool JoinPath(char* out, std::size_t capacity, const char* first, const char* separator,
              const char* second) {
    const std::size_t a = std::strlen(first);
    const std::size_t b = std::strlen(separator);
    const std::size_t c = std::strlen(second);
    // A sum equal to capacity is refused too, as the terminator needs a byte.
    if (a + b + c >= capacity) return false;
    std::memcpy(out, first, a);
    std::memcpy(out + a, separator, b);
    std::memcpy(out + a + b, second, c + 1);
    return true;
}

}  // namespace vozora
