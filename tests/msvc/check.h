// The checks of the Microsoft-ABI test programs, which have no GoogleTest:
// each failed check is printed, and the program's exit status is the count.
#ifndef VOZORA_TESTS_MSVC_CHECK_H
#define VOZORA_TESTS_MSVC_CHECK_H

#include <cstdio>

namespace vozora_test {

inline int failures = 0;

inline void Check(bool passed, const char* what, int line) {
    if (passed) return;
    ++failures;
    std::printf("FAILED line %d: %s\n", line, what);
}

}  // namespace vozora_test

#define CHECK(condition) vozora_test::Check((condition), #condition, __LINE__)

#endif  // VOZORA_TESTS_MSVC_CHECK_H
