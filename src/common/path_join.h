// Joining path texts into fixed buffers without ever cutting them. Free of
// <windows.h>.
#ifndef VOZORA_PATH_JOIN_H
#define VOZORA_PATH_JOIN_H

#include <cstddef>
#include <cstring>

namespace vozora {

// Writes first, separator and the first secondLength bytes of second into
// out when all of it fits capacity with its terminator; false leaves out
// untouched.
bool JoinPath(char* out, std::size_t capacity, const char* first, const char* separator, const char* second,
              std::size_t secondLength);

inline bool JoinPath(char* out, std::size_t capacity, const char* first, const char* separator, const char* second) {
    return JoinPath(out, capacity, first, separator, second, std::strlen(second));
}

}  // namespace vozora

#endif  // VOZORA_PATH_JOIN_H
