// The path, parent, directory-creation, tree-copy, matching and
// drawing-reference checks over the names of the process's ANSI code page:
// one table of names per code page (tests/support/code_pages.h), the same
// checks over each. CTest runs this program once in each code page, in a
// prefix whose Unix locale gives it; VOZORA_CODE_PAGE names the one a run
// expects, so a locale that Wine did not take fails rather than passes in
// another code page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/windows_support.h"
#include "tests/support/code_pages.h"
#include "tests/support/host_runtime.h"
#include "tests/support/installation_settings.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tree_inspection.h"
#include "vozora.h"

namespace {

using vozora_test::CodePage;
using vozora_test::TempDir;

const CodePage& Page() {
    const CodePage* page = vozora_test::FindCodePage(::GetACP());
    if (page == nullptr) throw std::runtime_error("no table of names for code page " + std::to_string(::GetACP()));
    return *page;
}

std::string Parent(const std::string& path) {
    char buffer[260] = {};
    const unsigned long length = CekFileLib::GetParentDir(path.c_str(), buffer, sizeof buffer);
    return length == 0xFFFFFFFFul ? "<unusable>" : std::string(buffer, length);
}

TEST(CodePageNames, TheProcessRunsInTheCodePageAskedForWithTheSystemsLeadBytes) {
    const char* asked = std::getenv("VOZORA_CODE_PAGE");
    if (asked != nullptr) {
        ASSERT_EQ(::GetACP(), static_cast<UINT>(std::atoi(asked)));
    }
    const vozora::LeadBytes lead = Page().lead();
    for (int byte = 0; byte < 256; ++byte) {
        EXPECT_EQ(::IsDBCSLeadByte(static_cast<BYTE>(byte)) != FALSE, lead.IsLead(static_cast<char>(byte))) << byte;
    }
}

TEST(CodePageNames, ParentsEndAtABackslashOfItsOwn) {
    const CodePage& page = Page();
    const std::string folder = std::string("C:\\") + page.endsInBackslashByte;
    EXPECT_EQ(Parent(folder + "\\x.txt"), folder);
    EXPECT_EQ(Parent(folder), "C:");
    EXPECT_EQ(Parent(folder + "\\\\"), "C:");
    EXPECT_EQ(Parent(folder + "\\" + page.backslashBytes + "\\" + page.otherBackslashByte),
              folder + "\\" + page.backslashBytes);
}

TEST(CodePageNames, DirectoryChainsMakeOnlyTheirOwnFolders) {
    const CodePage& page = Page();
    const TempDir dir;
    const std::string chain =
        std::string(page.endsInBackslashByte) + "\\" + page.backslashBytes + "\\" + page.otherBackslashByte;
    ASSERT_EQ(CekFileLib::CreateDir((dir / chain).c_str()), 1);
    const std::vector<std::string> expected = {
        std::string(page.endsInBackslashByte) + "\\",
        std::string(page.endsInBackslashByte) + "\\" + page.backslashBytes + "\\", chain + "\\"};
    EXPECT_EQ(vozora_test::TreeBelow(dir.path()), expected);
}

TEST(CodePageNames, TreeCopiesTakeEveryNameAsItself) {
    const CodePage& page = Page();
    const TempDir source;
    const TempDir destination;
    // The root ends in such a character, and a file of such characters comes first in its folder.
    const std::string root = source / page.endsInBackslashByte;
    source.WriteFile(std::string(page.endsInBackslashByte) + "\\" + page.backslashBytes, "first");
    source.WriteFile(
        std::string(page.endsInBackslashByte) + "\\" + page.otherBackslashByte + "\\" + page.lowerSecondByte + ".txt",
        "below");
    for (const std::string& given : {root, root + "\\", " " + root + "\\\\ "}) {
        SCOPED_TRACE(given);
        const std::string out = destination / ("out" + std::to_string(given.size()));
        ASSERT_EQ(CekFileLib::CopyTreeEx(given.c_str(), out.c_str(), nullptr, nullptr, 1, 0, 0), 1);
        EXPECT_EQ(vozora_test::TreeBelow(out), vozora_test::TreeBelow(root));
        EXPECT_EQ(vozora_test::ReadFileBytes(out + "\\" + page.backslashBytes), "first");
    }
    // The lists choose by whole characters too.
    const std::string listed = destination / "listed";
    ASSERT_EQ(CekFileLib::CopyTreeEx(root.c_str(), listed.c_str(), "*.txt",
                                     (std::string("*") + page.upperSecondByte + ".txt").c_str(), 1, 0, 0),
              1);
    const std::string below = std::string(page.otherBackslashByte) + "\\" + page.lowerSecondByte + ".txt";
    EXPECT_EQ(vozora_test::FileExists(listed + "\\" + below), !page.secondBytesFold);
    EXPECT_FALSE(vozora_test::FileExists(listed + "\\" + page.backslashBytes));
}

TEST(CodePageNames, TwoNamesAreOneFolderOnlyWhereTheyAreOneName) {
    const CodePage& page = Page();
    const TempDir dir;
    dir.WriteFile(std::string(page.lowerSecondByte) + "\\a.txt", "a");
    const std::string source = dir / page.lowerSecondByte;
    const std::string inside = dir / (std::string(page.upperSecondByte) + "\\out");
    // A destination inside the source is refused; a folder of another name is no such place.
    EXPECT_EQ(CekFileLib::CopyTreeEx(source.c_str(), inside.c_str(), nullptr, nullptr, 1, 0, 0),
              page.secondBytesFold ? 0 : 1);
    EXPECT_EQ(vozora_test::FileExists(inside + "\\a.txt"), !page.secondBytesFold);
}

// Matching under the default locale and under the runtime's locale of the
// code page, which a host may set.
TEST(CodePageNames, MatchingTakesTwoByteCharactersWhole) {
    const CodePage& page = Page();
    for (const char* locale : {"C", page.hostLocale}) {
        const vozora_test::ScopedHostLocale host(locale);
        ASSERT_TRUE(host.active()) << "the runtime refused " << locale;
        SCOPED_TRACE(locale);
        const std::string lower = std::string(page.lowerSecondByte) + ".txt";
        const std::string upper = std::string(page.upperSecondByte) + ".txt";
        const int folds = page.secondBytesFold ? 1 : 0;
        EXPECT_EQ(CekFileLib::MatchCriteria(lower.c_str(), upper.c_str()), folds);
        EXPECT_EQ(CekFileLib::MatchCriteria(upper.c_str(), "*A.txt"), folds);
        EXPECT_EQ(CekFileLib::MatchCriteria((std::string(page.otherBackslashByte) + ".txt").c_str(),
                                            (std::string(page.endsInBackslashByte) + ".txt").c_str()),
                  0);
        for (const char* text : {page.endsInBackslashByte, page.backslashBytes, page.otherBackslashByte,
                                 page.lowerSecondByte, page.upperSecondByte}) {
            const std::string name = std::string(text) + ".txt";
            EXPECT_EQ(CekFileLib::MatchCriteria(name.c_str(), name.c_str()), 1) << name;
            EXPECT_EQ(CekFileLib::MatchCriteria(name.c_str(), "*.txt"), 1) << name;
            EXPECT_EQ(CekFileLib::MatchCriteria(name.c_str(), "*.TXT"), 1) << name;
        }
    }
}

TEST(CodePageNames, DrawingReferencesNameTheComponentByItsWholeName) {
    const CodePage& page = Page();
    const vozora_test::InstallationSettings settings;
    settings.Set("ComponentsDir", "C:\\Comp");
    const struct {
        std::string component;
        std::string file;
    } cases[] = {
        {std::string("C:\\") + page.endsInBackslashByte + "\\P-101.dwg", "C:\\Comp\\P-101"},
        {std::string("C:\\dwg\\") + page.endsInBackslashByte + ".dwg",
         std::string("C:\\Comp\\") + page.endsInBackslashByte},
        {std::string(page.backslashBytes), std::string("C:\\Comp\\") + page.backslashBytes},
    };
    for (const auto& c : cases) {
        char output[512] = {};
        EXPECT_EQ(CekDrawingRef::GetRefCompFile(c.component.c_str(), output), 1) << c.component;
        EXPECT_EQ(std::string(output), c.file) << c.component;
    }
}

}  // namespace
