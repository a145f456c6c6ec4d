// Paths built from the suite's directories. Free of <windows.h>.
#ifndef VOZORA_LOCATIONS_JOINED_PATH_H
#define VOZORA_LOCATIONS_JOINED_PATH_H

#include <cstddef>

#include "path_join.h"

namespace vozora {

// Working buffers and callers' outputs for suite paths hold 511 characters.
constexpr std::size_t kSuitePathCapacity = 512;
}  // namespace vozora

#endif  // VOZORA_LOCATIONS_JOINED_PATH_H
