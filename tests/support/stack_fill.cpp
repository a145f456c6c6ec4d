#include "tests/support/stack_fill.h"

#include <cstring>

namespace vozora_test {

// Not inlined, so that its frame lies where the next call's will.
__attribute__((noinline)) void ZeroStackBelow() {
    volatile char area[16384];
    std::memset(const_cast<char*>(area), 0, sizeof area);
    // The compiler may not drop the fill of a frame it sees end.
    asm volatile("" : : "r"(area) : "memory");
}

}  // namespace vozora_test
