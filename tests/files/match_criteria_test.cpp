#include <gtest/gtest.h>

#include <string>

#include "vozora.h"

namespace {

struct MatchCase {
    const char* name;
    const char* pattern;
    int expected;
};

const MatchCase kMatchCases[] = {
    {nullptr, "*", 0},
    {nullptr, nullptr, 0},
    {nullptr, "x", 0},
    {"report.doc", nullptr, 1},
    {"", nullptr, 1},
    // The exact lone star comes before trimming.
    {"", "*", 1},
    {"   ", "*", 1},
    {"", " * ", 0},
    {"x", " * ", 1},
    {"", "", 1},
    {"", "   ", 1},
    {"  ", "\t", 1},
    {"", "**", 0},
    {"", "*.*", 0},
    {"readme.txt", "*.TXT", 1},
    {"ReadMe.TXT", "readme.txt", 1},
    {"  readme.txt  ", "*.txt", 1},
    {"my file.txt", "my*.txt", 1},
    {"my file.txt", "my*.txt ", 1},
    {".txt", "*.txt", 1},
    // A star stops at the first occurrence of the next literal, for good.
    {"a.b.txt", "*.txt", 0},
    {"report", "*.*", 0},
    {"a.b.c", "*.*", 1},
    {"aab", "*ab", 0},
    {"abcabd", "*abd", 0},
    {"xzz", "*x*z", 0},
    {"xyz", "*x*z", 1},
    {"a", "*?a", 1},
    {"a", "?a", 0},
    {"a", "a*", 1},
    {"a", "a*?", 1},
    {"a", "a?", 0},
    {"abc", "a?", 0},
    {"file1.txt", "file?.txt", 1},
    {"file12.txt", "file?.txt", 0},
    {"x.txt.bak", "*.txt", 0},
    {"read", "readme", 0},
    {"readme", "read", 0},
    // Blanks and dots are literals; only "*" and "?" are wildcards.
    {"a b", "a?b", 1},
    {"ab", "a b", 0},
    {"a[1]", "a[?]", 1},
    {"a1", "a[1]", 0},
    // Only A to Z fold; other bytes compare by value.
    {"\xE4.txt", "\xC4.txt", 0},
    {"\xE4.txt", "\xE4.TXT", 1},
};

TEST(MatchCriteria, ForwardOnlyStarTable) {
    for (const MatchCase& c : kMatchCases) {
        EXPECT_EQ(CekFileLib::MatchCriteria(c.name, c.pattern), c.expected)
            << "name " << (c.name ? "\"" + std::string(c.name) + "\"" : "null") << ", pattern "
            << (c.pattern ? "\"" + std::string(c.pattern) + "\"" : "null");
    }
}

TEST(MatchCriteria, LeavesTheCallersTextsAsTheyWere) {
    char name[] = "  Report.txt ";
    char pattern[] = " *.TXT ";
    ASSERT_EQ(CekFileLib::MatchCriteria(name, pattern), 1);
    EXPECT_STREQ(name, "  Report.txt ");
    EXPECT_STREQ(pattern, " *.TXT ");
}

TEST(MatchCriteria, RefusesInputOver259CharactersRatherThanCutIt) {
    const std::string fits(259, 'a');
    const std::string over(260, 'a');
    EXPECT_EQ(CekFileLib::MatchCriteria(fits.c_str(), "*"), 1);
    EXPECT_EQ(CekFileLib::MatchCriteria(fits.c_str(), fits.c_str()), 1);
    EXPECT_EQ(CekFileLib::MatchCriteria(over.c_str(), "*"), 0);
    EXPECT_EQ(CekFileLib::MatchCriteria(over.c_str(), "a*"), 0);
    EXPECT_EQ(CekFileLib::MatchCriteria("a", std::string(260, '*').c_str()), 0);
    // Cut to 259 characters this pattern would match the name; whole, it does not.
    EXPECT_EQ(CekFileLib::MatchCriteria(fits.c_str(), (fits + "b").c_str()), 0);
    // A null pattern is decided before any copy is made.
    EXPECT_EQ(CekFileLib::MatchCriteria(over.c_str(), nullptr), 1);
}

}  // namespace
