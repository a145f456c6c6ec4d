// Table cases of calls whose input text and output buffer are one buffer,
// or overlap.
#ifndef VOZORA_TESTS_SUPPORT_SHARED_BUFFER_CASES_H
#define VOZORA_TESTS_SUPPORT_SHARED_BUFFER_CASES_H

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "tests/support/guarded_buffers.h"

namespace vozora_test {

// An input text, the byte offset it stands at and the one the output goes
// to in a shared buffer; the result and the output expected (null: the
// buffer stays as it was).
struct SharedCase {
    const char* input;
    std::size_t inputAt;
    std::size_t outputAt;
    long long result;
    const char* output;
};

inline std::string Describe(const SharedCase& c) {
    return "\"" + std::string(c.input) + "\" at " + std::to_string(c.inputAt) + ", output at " +
           std::to_string(c.outputAt);
}

// Runs call(input, output) on each case, in a shared buffer of its own.
template <typename Call, std::size_t N>
void ExpectSharedCases(const SharedCase (&cases)[N], Call call) {
    for (const SharedCase& c : cases) {
        SCOPED_TRACE(Describe(c));
        SharedBuffer shared(c.input, c.inputAt);
        EXPECT_EQ(static_cast<long long>(call(shared.input(), shared.at(c.outputAt))), c.result);
        if (c.output == nullptr) {
            EXPECT_TRUE(shared.AsItWas());
        } else {
            EXPECT_EQ(shared.TextAt(c.outputAt), c.output);
        }
        EXPECT_TRUE(shared.GuardIntact());
    }
}

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_SHARED_BUFFER_CASES_H
