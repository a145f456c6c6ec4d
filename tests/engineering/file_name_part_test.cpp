#include "src/engineering/file_name_part.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/code_pages.h"

namespace {

std::string Part(const std::string& path, const vozora::LeadBytes& lead) {
    const vozora::FileNamePart part = vozora::FindFileNamePart(path.c_str(), lead);
    return std::string(part.text, part.length);
}

// The same paths over each code page's names: the name after the last
// backslash of its own, up to its last dot.
TEST(FindFileNamePart, SecondBytesAreNoSeparatorsInEveryCodePage) {
    for (const vozora_test::CodePage& page : vozora_test::kCodePages) {
        const vozora::LeadBytes lead = page.lead();
        const std::string name = page.endsInBackslashByte;
        const std::string folder = std::string("C:\\") + page.backslashBytes;
        EXPECT_EQ(Part(folder + "\\" + name + ".dwg", lead), name) << page.number;
        EXPECT_EQ(Part(folder + "\\" + name, lead), name) << page.number;
        EXPECT_EQ(Part(folder + "\\P-101.dwg", lead), "P-101") << page.number;
        EXPECT_EQ(Part(name + ".tar.gz", lead), name + ".tar") << page.number;
        EXPECT_EQ(Part(std::string(page.backslashBytes), lead), page.backslashBytes) << page.number;
        EXPECT_EQ(Part(folder + "/" + name + ".dwg", lead), name) << page.number;
        EXPECT_EQ(Part(folder + "\\", lead), "") << page.number;
    }
}

}  // namespace
