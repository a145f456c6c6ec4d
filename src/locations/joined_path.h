// Paths built from the suite's directories. Pure text, free of <windows.h>.
#ifndef VOZORA_LOCATIONS_JOINED_PATH_H
#define VOZORA_LOCATIONS_JOINED_PATH_H

#include <cstddef>

namespace vozora {

// Working buffers and callers' outputs for suite paths hold 511 characters.
constexpr std::size_t kSuitePathCapacity = 512;

// Writes directory, one backslash and the first nameLength characters of
// name into output of capacity bytes. False, with output untouched, when the
// result would not fit with its terminator.
bool JoinPath(char* output, std::size_t capacity, const char* directory, const char* name,
              std::size_t nameLength);

}  // namespace vozora

#endif  // VOZORA_LOCATIONS_JOINED_PATH_H
