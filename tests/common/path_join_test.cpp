// Joined paths are written whole with their terminator or not at all, at
// every length around the buffer's capacity.
#include <gtest/gtest.h>

#include <string>

#include "src/common/path_join.h"
#include "tests/support/guarded_buffers.h"

namespace {

using vozora_test::GuardedBuffer;

struct JoinCase {
    std::size_t firstLength;
    const char* separator;
    std::size_t secondLength;
};

// Pieces of each length that the whole, with its terminator, meets a buffer
// of 8 bytes exactly, falls one short of it or goes one over.
const JoinCase kJoinCases[] = {
    {3, "\\", 3}, {3, "\\", 2},      {3, "\\", 4},       {7, "", 0},   {8, "", 0},   {0, "", 7},
    {0, "", 8},   {0, "\\", 6},      {0, "\\", 7},       {6, "\\", 0}, {7, "\\", 0}, {2, "::", 3},
    {2, "::", 4}, {0, "1234567", 0}, {0, "12345678", 0}, {9, "", 0},   {0, "", 9},   {9, "\\", 9},
};

TEST(JoinPath, WritesTheWholeJoinOrNothingAtEveryCapacityBoundary) {
    constexpr std::size_t kCapacity = 8;
    for (const JoinCase& c : kJoinCases) {
        const std::string first(c.firstLength, 'a');
        const std::string second(c.secondLength, 'b');
        const std::string joined = first + c.separator + second;
        SCOPED_TRACE("\"" + joined + "\"");
        const bool fits = joined.size() < kCapacity;
        GuardedBuffer whole(kCapacity);
        EXPECT_EQ(vozora::JoinPath(whole.get(), kCapacity, first.c_str(), c.separator, second.c_str()), fits);
        // The same with the second piece given by its length, taken from a longer text.
        GuardedBuffer counted(kCapacity);
        const std::string longer = second + "zzz";
        EXPECT_EQ(vozora::JoinPath(counted.get(), kCapacity, first.c_str(), c.separator, longer.c_str(), second.size()),
                  fits);
        for (const GuardedBuffer* buffer : {&whole, &counted}) {
            if (fits) {
                EXPECT_EQ(buffer->Text(), joined);
            } else {
                EXPECT_TRUE(buffer->Untouched());
            }
            EXPECT_TRUE(buffer->GuardIntact());
        }
    }
}

TEST(JoinPath, LengthsThatWouldWrapAroundAreRefused) {
    GuardedBuffer buffer(8);
    EXPECT_FALSE(vozora::JoinPath(buffer.get(), 8, "ab", "\\", "c", static_cast<std::size_t>(-1)));
    EXPECT_FALSE(vozora::JoinPath(buffer.get(), 8, "ab", "\\", "c", static_cast<std::size_t>(-4)));
    EXPECT_FALSE(vozora::JoinPath(buffer.get(), 0, "", "", ""));
    EXPECT_TRUE(buffer.Untouched());
    EXPECT_TRUE(buffer.GuardIntact());
}

}  // namespace
