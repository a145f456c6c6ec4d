// The capacities of the path buffers, in one place for every subsystem. Free
// of <windows.h>.
#ifndef VOZORA_COMMON_PATH_LIMITS_H
#define VOZORA_COMMON_PATH_LIMITS_H

#include <cstddef>

namespace vozora {

// 259 characters and the terminator: what the Windows file functions take.
constexpr std::size_t kPathCapacity = 260;
// Working buffers and callers' outputs for suite paths hold 511 characters.
constexpr std::size_t kSuitePathCapacity = 512;
// A folder's location: a resolved path of 259 characters and what the file
// system puts before it.
constexpr std::size_t kLocationCapacity = 512;

}  // namespace vozora

#endif  // VOZORA_COMMON_PATH_LIMITS_H
