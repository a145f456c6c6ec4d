#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "src/files/parent_dir.h"
#include "tests/support/code_pages.h"
#include "vozora.h"

namespace {

constexpr unsigned long kUnusable = 0xFFFFFFFFul;
constexpr char kFill = '#';
constexpr unsigned long kGuardBytes = 8;

struct ParentCase {
    const char* path;
    unsigned long capacity;
    unsigned long expected;
    const char* output;  // null: the buffer stays untouched
};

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
    const std::string fits = "C:\\" + std::string(252, 'a') + "\\sub";  // 259 characters
    const std::string over = fits + "x";
    std::string buffer(260 + kGuardBytes, kFill);
    EXPECT_EQ(CekFileLib::GetParentDir(fits.c_str(), &buffer[0], 260), 255u);
    EXPECT_EQ(std::string(buffer.c_str()), fits.substr(0, 255));
    buffer.assign(260 + kGuardBytes, kFill);
    EXPECT_EQ(CekFileLib::GetParentDir(over.c_str(), &buffer[0], 260), kUnusable);
    EXPECT_EQ(buffer, std::string(260 + kGuardBytes, kFill));
}

// The same paths in every code page: a second byte 0x5C is never the
// separator, and a parent that must be cut loses a character whole.
TEST(GetParentDir, CutsOnlyBetweenCharactersInEveryCodePage) {
    for (const vozora_test::CodePage& page : vozora_test::kCodePages) {
        const vozora::LeadBytes lead = page.lead();
        const std::string folder = std::string("C:\\") + page.endsInBackslashByte;
        const std::string deeper = folder + "\\" + page.backslashBytes;
        struct Case {
            std::string path;
            std::string parent;
        };
        const Case cases[] = {{folder + "\\x.txt", folder},
                              {folder, "C:"},
                              {folder + "\\\\", "C:"},
                              {deeper + "\\\\", folder},
                              {deeper + "\\" + page.otherBackslashByte, deeper},
                              {page.backslashBytes, ""}};
        for (const Case& c : cases) {
            char buffer[260];
            std::memset(buffer, kFill, sizeof buffer);
            const unsigned long expected = c.parent.empty() && c.path.find("C:") != 0 ? 0ul : c.parent.size();
            ASSERT_EQ(vozora::ParentDir(c.path.c_str(), buffer, sizeof buffer, lead), expected)
                << page.number << " " << c.path;
            if (expected != 0) EXPECT_EQ(std::string(buffer), c.parent) << page.number << " " << c.path;
        }
        // Room for the drive, the backslash and one byte more.
        char buffer[5 + kGuardBytes];
        std::memset(buffer, kFill, sizeof buffer);
        EXPECT_EQ(vozora::ParentDir((deeper + "\\x").c_str(), buffer, 5, lead), 4u) << page.number;
        EXPECT_EQ(std::string(buffer), lead.Any() ? "C:\\" : deeper.substr(0, 4)) << page.number;
        EXPECT_EQ(std::string(buffer + 5, kGuardBytes), std::string(kGuardBytes, kFill)) << page.number;
    }
}

}  // namespace
