#include "src/files/parent_path.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/code_pages.h"

namespace {

constexpr char kFill = '#';
constexpr unsigned long kGuardBytes = 8;

// The same paths in every code page: a second byte 0x5C is never the
// separator, and a parent that must be cut loses a character whole.
TEST(ParentDir, CutsOnlyBetweenCharactersInEveryCodePage) {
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
            if (expected != 0) {
                EXPECT_EQ(std::string(buffer), c.parent) << page.number << " " << c.path;
            }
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
