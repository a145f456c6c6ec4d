#include "src/files/location_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/code_pages.h"

namespace {

std::vector<std::string> Names(const char* path, std::size_t after) {
    std::vector<std::string> names;
    for (vozora::PathNames at(path, after); at.Next();) {
        EXPECT_EQ(std::string(path + at.begin(), at.length()), std::string(at.name(), at.length()));
        EXPECT_TRUE(path[at.end()] == '\0' || path[at.end()] == '\\') << path;
        names.emplace_back(at.name(), at.length());
    }
    return names;
}

TEST(PathNames, EachNameBetweenBackslashesAfterTheGivenStart) {
    using List = std::vector<std::string>;
    EXPECT_EQ(Names("C:\\a\\bc", 0), (List{"C:", "a", "bc"}));
    EXPECT_EQ(Names("C:\\a\\bc", 2), (List{"a", "bc"}));
    EXPECT_EQ(Names("C:\\a\\bc", 4), (List{"bc"}));
    EXPECT_EQ(Names("C:\\a\\bc", 7), List{});
    EXPECT_EQ(Names("\\\\srv\\share", 0), (List{"", "", "srv", "share"}));
    EXPECT_EQ(Names("C:\\a\\", 0), (List{"C:", "a", ""}));
    EXPECT_EQ(Names("", 0), (List{""}));
}

struct SharedCase {
    const char* a;
    const char* b;
    std::size_t shared;
};

TEST(SharedFolderLength, TheLongestFolderBothDrivePathsBeginWith) {
    const SharedCase cases[] = {
        {"C:\\work\\src", "C:\\work\\out", 7},
        {"C:\\work\\src", "c:\\WORK\\src\\deeper", 11},
        {"C:\\work\\src", "C:\\work\\src", 11},
        // A name that only begins like the other's is no shared folder.
        {"C:\\work\\src", "C:\\work\\src2", 7},
        {"C:\\workshop", "C:\\work", 2},
        {"C:\\a", "C:", 2},
        {"C:", "C:", 2},
        {"C:\\a", "D:\\a", 0},
        {"\\\\srv\\share\\a", "\\\\srv\\share\\b", 0},
        {"C:x\\a", "C:x\\b", 0},
        {"1:\\a", "1:\\a", 0},
        {"", "", 0},
        // Only A to Z fold: a byte from 0x80 on compares as it is.
        {"C:\\\xE9t\xE9\\a", "C:\\\xC9T\xC9\\a", 2},
    };
    for (const SharedCase& c : cases) {
        EXPECT_EQ(vozora::SharedFolderLength(c.a, c.b), c.shared) << c.a << " | " << c.b;
        EXPECT_EQ(vozora::SharedFolderLength(c.b, c.a), c.shared) << c.b << " | " << c.a;
    }
}

TEST(IsPlainName, OnlyNamesThatCanNameNoOtherEntry) {
    for (const char* plain : {"a", "src", "my file", "data.2024", "a-b_c", ".hidden", "x.y.z"})
        EXPECT_TRUE(vozora::IsPlainName(plain, std::strlen(plain))) << plain;
    for (const char* odd : {"", "PROGRA~1", "a.", "a ", "a:stream", "a*", "a?", "a\"b", "a<b", "a>b", "a|b", "a/b",
                            "a\\b", "\xE9t\xE9", "tab\t", "\x7F"})
        EXPECT_FALSE(vozora::IsPlainName(odd, std::strlen(odd))) << odd;
    // Only the given bytes count.
    EXPECT_TRUE(vozora::IsPlainName("ab~", 2));
    EXPECT_FALSE(vozora::IsPlainName("ab.", 3));
}

struct WithinCase {
    const char* inner;
    const char* outer;
    bool within;
};

TEST(PathWithin, ItselfAndBelowWithLettersOfEitherCaseNeverASibling) {
    const WithinCase cases[] = {
        {"C:\\a\\b", "C:\\a\\b", true},
        {"C:\\a\\b", "c:\\A", true},
        {"C:\\a\\b", "C:", true},
        {"C:\\a", "C:\\a\\b", false},
        {"C:\\ab", "C:\\a", false},
        {"C:\\a", "C:\\ab", false},
        {"C:\\a\\b", "C:\\a\\c", false},
        {"C:\\a\\b", "D:\\a", false},
        {"\\\\s\\x\\y", "\\\\S\\X", true},
        {"\\\\s\\x", "\\\\s\\xy", false},
        {"C:\\\xE9", "C:\\\xC9", false},
        {"C:\\a", "", false},
        {"", "", true},
        {"C:\\a\\", "C:\\a", true},
        {"C:\\a", "C:\\a\\", false},
    };
    for (const WithinCase& c : cases) {
        EXPECT_EQ(vozora::PathWithin(c.inner, c.outer), c.within) << c.inner << " in " << c.outer;
        if (c.within) {
            EXPECT_EQ(vozora::SamePath(c.inner, c.outer), vozora::PathWithin(c.outer, c.inner)) << c.inner;
        }
    }
    EXPECT_TRUE(vozora::SamePath("C:\\Work\\SRC", "c:\\work\\src"));
    EXPECT_FALSE(vozora::SamePath("C:\\work\\src", "C:\\work\\src2"));
}

struct CutCase {
    const char* path;
    const char* last;  // what LastName gives
    const char* cut;   // null: CutLastName refuses
    std::size_t tail;
};

TEST(LastNameAndCutLastName, TheLastNameUnlessThePathIsARoot) {
    const CutCase cases[] = {
        {"C:\\a\\b", "b", "C:\\a", 4},
        {"C:\\a", "a", "C:\\", 2},
        {"C:", "", nullptr, 0},
        {"C:\\", "", nullptr, 0},
        {"\\\\srv\\share\\a\\b", "b", "\\\\srv\\share\\a", 13},
        {"\\\\srv\\share\\a", "a", "\\\\srv\\share", 11},
        {"\\\\srv\\share", "", nullptr, 0},
        {"C:\\a\\", "", nullptr, 0},
    };
    for (const CutCase& c : cases) {
        EXPECT_STREQ(vozora::LastName(c.path), c.last) << c.path;
        char path[64];
        std::strcpy(path, c.path);
        std::size_t tail = 99;
        EXPECT_EQ(vozora::CutLastName(path, tail), c.cut != nullptr) << c.path;
        if (c.cut == nullptr) {
            EXPECT_STREQ(path, c.path);
            continue;
        }
        EXPECT_STREQ(path, c.cut);
        ASSERT_EQ(tail, c.tail) << c.path;
        EXPECT_EQ(std::string(c.path + tail), "\\" + std::string(c.last)) << c.path;
    }
}

TEST(WithoutVerbatimPrefix, TheDriveOrShareFormOfAFinalPath) {
    const struct {
        const char* final;
        const char* prefix;
        const char* plain;
    } cases[] = {
        {"\\\\?\\C:\\a", "", "C:\\a"}, {"\\\\?\\UNC\\srv\\share\\a", "\\\\", "srv\\share\\a"},
        {"C:\\a", "", "C:\\a"},        {"\\\\?\\", "", ""},
        {"\\\\?", "", "\\\\?"},
    };
    for (const auto& c : cases) {
        const char* prefix = nullptr;
        EXPECT_STREQ(vozora::WithoutVerbatimPrefix(c.final, prefix), c.plain) << c.final;
        EXPECT_STREQ(prefix, c.prefix) << c.final;
    }
}

TEST(DropTrailingSeparator, OneBackslashAtTheEnd) {
    const struct {
        const char* path;
        const char* dropped;
    } cases[] = {{"C:\\", "C:"}, {"C:\\a\\", "C:\\a"}, {"C:\\a\\\\", "C:\\a\\"}, {"C:\\a", "C:\\a"}, {"", ""}};
    for (const auto& c : cases) {
        char path[16];
        std::strcpy(path, c.path);
        vozora::DropTrailingSeparator(path);
        EXPECT_STREQ(path, c.dropped) << c.path;
    }
}

// The same checks over each code page's names: names part only at a
// backslash of its own, and a second byte is compared as it is.
TEST(PathNames, SecondBytesAreNoSeparatorsAndNeverFoldInEveryCodePage) {
    using List = std::vector<std::string>;
    for (const vozora_test::CodePage& page : vozora_test::kCodePages) {
        const vozora::LeadBytes lead = page.lead();
        const std::string folder = std::string("C:\\") + page.backslashBytes;
        const std::string path = folder + "\\" + page.endsInBackslashByte;
        List names;
        for (vozora::PathNames at(path.c_str(), 0, lead); at.Next();) names.emplace_back(at.name(), at.length());
        EXPECT_EQ(names, (List{"C:", page.backslashBytes, page.endsInBackslashByte})) << page.number;
        EXPECT_STREQ(vozora::LastName(path.c_str(), lead), page.endsInBackslashByte) << page.number;
        std::string cut = path;
        std::size_t tail = 0;
        ASSERT_TRUE(vozora::CutLastName(&cut[0], tail, lead)) << page.number;
        EXPECT_EQ(std::string(cut.c_str()), folder) << page.number;
        EXPECT_EQ(tail, folder.size()) << page.number;
        std::string kept = path;
        vozora::DropTrailingSeparator(&kept[0], lead);
        EXPECT_EQ(std::string(kept.c_str()), path) << page.number;
        kept = path + "\\";
        vozora::DropTrailingSeparator(&kept[0], lead);
        EXPECT_EQ(std::string(kept.c_str()), path) << page.number;
        EXPECT_TRUE(vozora::PathWithin(path.c_str(), folder.c_str(), lead)) << page.number;
        EXPECT_EQ(vozora::SharedFolderLength(path.c_str(), (folder + "\\x").c_str(), lead), folder.size())
            << page.number;

        const std::string lower = std::string("C:\\") + page.lowerSecondByte;
        const std::string upper = std::string("C:\\") + page.upperSecondByte;
        EXPECT_EQ(vozora::SamePath(lower.c_str(), upper.c_str(), lead), page.secondBytesFold) << page.number;
        EXPECT_EQ(vozora::PathWithin((lower + "\\out").c_str(), upper.c_str(), lead), page.secondBytesFold)
            << page.number;
        EXPECT_EQ(vozora::SharedFolderLength(lower.c_str(), upper.c_str(), lead),
                  page.secondBytesFold ? lower.size() : std::size_t{2})
            << page.number;
    }
}

}  // namespace
