#include "src/files/wildcard_match.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/code_pages.h"

namespace {

using vozora_test::CodePage;

// The same checks over each code page's names: a two-byte character equals
// only itself, a star never stops inside one, "?" takes one whole, and every
// name still matches itself and the patterns it always matched.
TEST(MatchCriteriaIn, TwoByteCharactersAreWholeInEveryCodePage) {
    for (const CodePage& page : vozora_test::kCodePages) {
        const vozora::LeadBytes lead = page.lead();
        const auto match = [&lead](const std::string& name, const std::string& pattern) {
            return vozora::MatchCriteriaIn(name.c_str(), pattern.c_str(), lead);
        };
        const std::string lower = std::string(page.lowerSecondByte) + ".txt";
        const std::string upper = std::string(page.upperSecondByte) + ".txt";
        const int folds = page.secondBytesFold ? 1 : 0;
        EXPECT_EQ(match(lower, upper), folds) << page.number;
        EXPECT_EQ(match(upper, lower), folds) << page.number;
        EXPECT_EQ(match(upper, "*A.txt"), folds) << page.number;
        EXPECT_EQ(match(lower, "*a.TXT"), folds) << page.number;
        EXPECT_EQ(match(std::string(page.endsInBackslashByte) + ".txt", std::string(page.otherBackslashByte) + ".txt"),
                  0)
            << page.number;
        for (const char* text : {page.endsInBackslashByte, page.backslashBytes, page.otherBackslashByte,
                                 page.lowerSecondByte, page.upperSecondByte}) {
            const std::string name = std::string(text) + ".txt";
            EXPECT_EQ(match(name, name), 1) << page.number << " " << name;
            EXPECT_EQ(match(name, "*.txt"), 1) << page.number << " " << name;
            EXPECT_EQ(match(name, "*.TXT"), 1) << page.number << " " << name;
            EXPECT_EQ(match(" " + name + " ", "*" + std::string(text) + "*"), 1) << page.number << " " << name;
            EXPECT_EQ(match(name, std::string(text) + "?txt"), 1) << page.number << " " << name;
            EXPECT_EQ(match(name, "*.txt?"), 0) << page.number << " " << name;
        }
    }
}

TEST(MatchCriteriaIn, AQuestionMarkTakesATwoByteCharacterWhole) {
    const vozora::LeadBytes lead = vozora_test::FindCodePage(932)->lead();
    EXPECT_EQ(vozora::MatchCriteriaIn("\x95\x5C.txt", "?.txt", lead), 1);
    EXPECT_EQ(vozora::MatchCriteriaIn("\x95\x5C.txt", "??.txt", lead), 0);
    // Byte by byte, "?" and "A" would take ア's two bytes.
    EXPECT_EQ(vozora::MatchCriteriaIn("\x83\x41.txt", "?A.txt", lead), 0);
    EXPECT_EQ(vozora::MatchCriteriaIn("x\x83\x41y", "x?y", lead), 1);
    // A lead byte at the end of a text stands alone.
    EXPECT_EQ(vozora::MatchCriteriaIn("a\x83", "a?", lead), 1);
    EXPECT_EQ(vozora::MatchCriteriaIn("a\x83", "A\x83", lead), 1);
    // A half-width katakana is one byte of its own.
    EXPECT_EQ(vozora::MatchCriteriaIn("\xB1.txt", "?.txt", lead), 1);
    // The second byte of a character is no white space.
    EXPECT_EQ(vozora::MatchCriteriaIn("\x88\xA0", "\x88\xA0", lead), 1);
}

TEST(MatchCriteriaIn, LongNamesCompareEightBytesAtATimeAsOneByOne) {
    const vozora::LeadBytes none;
    const std::string letters = "abcxyzABCXYZ019_-.~\xE9\xC9";
    std::string name;
    while (name.size() < 259) name += letters[name.size() % letters.size()];
    std::string upper = name;
    for (char& c : upper) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    EXPECT_EQ(vozora::MatchCriteriaIn(name.c_str(), upper.c_str(), none), 1);
    for (std::size_t at = 0; at < name.size(); ++at) {
        std::string pattern = upper;
        pattern[at] = '?';
        ASSERT_EQ(vozora::MatchCriteriaIn(name.c_str(), pattern.c_str(), none), 1) << at;
        pattern[at] = name[at] == '#' ? '%' : '#';
        ASSERT_EQ(vozora::MatchCriteriaIn(name.c_str(), pattern.c_str(), none), 0) << at;
        ASSERT_EQ(vozora::MatchCriteriaIn(name.c_str(), (name.substr(0, at) + "*").c_str(), none), 1) << at;
    }
}

}  // namespace
