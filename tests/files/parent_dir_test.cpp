/*
 * Checks CekFileLib::GetParentDir, which writes the parent of a path into a caller's buffer and
 * returns its length. A table of paths and capacities drives the main test, which surrounds the
 * result with known bytes to see exactly how much was written. Separate tests cover a null buffer,
 * an unchanged input path and the length limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "vozora.h"

namespace {

// Marks input that cannot be used at all, as opposed to 0, which is returned for a path without a
// parent and for an empty result.
constexpr unsigned long kUnusable = 0xFFFFFFFFul;
constexpr char kFill = '#';
constexpr unsigned long kGuardBytes = 8;

// An output of "" is not the same as null: "" means that a terminator was written, null that no
// byte of the buffer changed. Both can go with an expected 0.
struct ParentCase {
    const char* path;
    unsigned long capacity;
    unsigned long expected;
    const char* output;  // null: the buffer stays untouched
};

// Trailing backslashes are passed over before the last name is dropped, so "C:\\data\\sub\\\\"
// gives "C:\\data", length 7. A small capacity cuts the parent and the result counts what was
// kept: capacity 4 leaves three characters and a NUL. Capacity 8 is the first that holds all
// seven.
const ParentCase kParentCases[] = {
    {nullptr, 260, kUnusable, nullptr},
    {"", 260, kUnusable, nullptr},
    {"C:\\data", 0, kUnusable, nullptr},
    {"data", 260, 0, nullptr},
    {"C:/data/sub", 260, 0, nullptr},
    {"C:\\", 260, 0, nullptr},
    {"\\\\\\", 260, 0, nullptr},
    {"C:\\data", 260, 2, "C:"},
    {"C:\\data\\sub\\\\", 260, 7, "C:\\data"},
    {"\\data", 260, 0, ""},
    {"\\\\server\\share\\dir", 260, 14, "\\\\server\\share"},
    {"C:\\data\\sub", 1, 0, ""},
    {"C:\\data\\sub", 4, 3, "C:\\"},
    {"C:\\data\\sub", 8, 7, "C:\\data"},
    {"C:\\data\\sub", 9, 7, "C:\\data"},
    {"C:\\data\\sub", 260, 7, "C:\\data"},
    {"C:\\data", 1, 0, ""},
    {"C:\\data", 4, 2, "C:"},
};

std::string Describe(const ParentCase& c) {
    return std::string("path ") + (c.path ? "\"" + std::string(c.path) + "\"" : "null") + ", capacity " +
           std::to_string(c.capacity);
}

TEST(GetParentDir, LengthsTruncationAndGuardBytes) {
    for (const ParentCase& c : kParentCases) {
        // The guard bytes also keep the buffer non-empty at capacity 0, so there is still an
        // address to pass.
        std::string buffer(c.capacity + kGuardBytes, kFill);
        const unsigned long result = CekFileLib::GetParentDir(c.path, &buffer[0], c.capacity);
        EXPECT_EQ(result, c.expected) << Describe(c);
        if (c.output == nullptr) {
            EXPECT_EQ(buffer, std::string(c.capacity + kGuardBytes, kFill)) << Describe(c);
            continue;
        }
        EXPECT_STREQ(buffer.c_str(), c.output) << Describe(c);
        // Like a bounded copy: NULs from the end of the parent up to the last byte of the room.
        const std::size_t written = std::strlen(c.output);
        // With capacity 260 and "C:", bytes 2 to 258 must be NUL; byte 259 is left unchecked. With
        // capacity 4 and "C:\\", the second term wins, so the terminator at byte 3 is still
        // checked. Rows of capacity 0 have no output and never reach the subtraction.
        const std::size_t nulEnd = std::max<std::size_t>(c.capacity - 1, written + 1);
        EXPECT_EQ(buffer.substr(written, nulEnd - written), std::string(nulEnd - written, '\0')) << Describe(c);
        EXPECT_EQ(buffer.substr(c.capacity), std::string(kGuardBytes, kFill)) << Describe(c);
    }
}

TEST(GetParentDir, NullBufferIsUnusable) { EXPECT_EQ(CekFileLib::GetParentDir("C:\\data", nullptr, 260), kUnusable); }

TEST(GetParentDir, LeavesThePathAsItWas) {
    char path[] = "C:\\data\\sub\\\\";
    char buffer[260];
    ASSERT_EQ(CekFileLib::GetParentDir(path, buffer, sizeof buffer), 7u);
    EXPECT_STREQ(path, "C:\\data\\sub\\\\");
}

TEST(GetParentDir, RefusesAPathOver259CharactersRatherThanCutIt) {
    // 3 + 252 + 4 characters; dropping "\\sub" leaves the 255 expected below.
    const std::string fits = "C:\\" + std::string(252, 'a') + "\\sub";  // 259 characters
    const std::string over = fits + "x";
    std::string buffer(260 + kGuardBytes, kFill);
    EXPECT_EQ(CekFileLib::GetParentDir(fits.c_str(), &buffer[0], 260), 255u);
    EXPECT_EQ(std::string(buffer.c_str()), fits.substr(0, 255));
    // Refilled because the successful call wrote into it, and the last check needs to see an
    // untouched buffer.
    buffer.assign(260 + kGuardBytes, kFill);
    EXPECT_EQ(CekFileLib::GetParentDir(over.c_str(), &buffer[0], 260), kUnusable);
    EXPECT_EQ(buffer, std::string(260 + kGuardBytes, kFill));
}

}  // namespace
