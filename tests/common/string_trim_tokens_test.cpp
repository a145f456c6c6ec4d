/*
 * Covers counting tokens and taking them one by one from a writable text. PointersPopFirst writes
 * a terminator over the separator, hands out a pointer into the same text and moves the cursor
 * past it. An exhausted text still yields empty tokens with result 1, so a caller needs the count
 * beforehand to know when to stop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vozora.h"

namespace {

// The count is the number of separators plus one, so ",,," gives 4; null and empty text give 0
// instead.
TEST(GetTokenCount, CountsEveryTokenIncludingEmptyOnes) {
    struct Case {
        const char* text;
        char separator;
        int count;
    } const cases[] = {
        {"a,,b", ',', 3}, {",", ',', 2},    {"abc", ',', 1},   {"", ',', 0},    {nullptr, ',', 0},
        {";a;", ';', 3},  {"a;b", '\0', 1}, {"a,b;c", ';', 2}, {",,,", ',', 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CekStringLib::GetTokenCount(c.text, c.separator), c.count)
            << "\"" << (c.text ? c.text : "(null)") << "\" by '" << c.separator << "'";
    }
}

TEST(PointersPopFirst, SplitsInPlaceAndKeepsDeliveringEmptyTokens) {
    char text[] = "a;b";
    char* cursor = text;
    char* token = nullptr;
    std::vector<std::string> tokens;
    // Two pops use up "a;b"; the other two show that an empty remainder still succeeds.
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(CekStringLib::PointersPopFirst(&cursor, &token, ';'), 1);
        tokens.push_back(token);
    }
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b", "", ""}));
    // The explicit length 3 carries the comparison past the terminator that replaced the ';'.
    EXPECT_EQ(std::string(text, 3), std::string("a\0b", 3));
    EXPECT_EQ(cursor, text + 3);  // stays on the terminator once empty
}

TEST(PointersPopFirst, TokensRejoinToTheOriginal) {
    const std::string original = ",x,,yy,";
    std::string text = original;
    char* cursor = &text[0];
    char* token = nullptr;
    std::string rejoined;
    // Counted on the untouched original, since popping overwrites the separators. ",x,,yy," has
    // four commas and so five tokens, the first and last of them empty.
    const int count = CekStringLib::GetTokenCount(original.c_str(), ',');
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(CekStringLib::PointersPopFirst(&cursor, &token, ','), 1);
        rejoined += (i ? "," : "") + std::string(token);
    }
    EXPECT_EQ(rejoined, original);
    // Exactly that many pops use up the text, with nothing left over.
    EXPECT_EQ(*cursor, '\0');
}

TEST(PointersPopFirst, NulSeparatorDeliversTheWholeRemainder) {
    char text[] = "a;b";
    char* cursor = text;
    char* token = nullptr;
    ASSERT_EQ(CekStringLib::PointersPopFirst(&cursor, &token, '\0'), 1);
    EXPECT_STREQ(token, "a;b");
    EXPECT_EQ(cursor, text + 3);
}

TEST(PointersPopFirst, NullArgumentsChangeNothing) {
    char text[] = "a;b";
    char* cursor = text;
    // Starting inside the text rather than at null makes a token that was cleared or set to the
    // start visible.
    char* token = text + 1;
    EXPECT_EQ(CekStringLib::PointersPopFirst(nullptr, &token, ';'), 0);
    EXPECT_EQ(CekStringLib::PointersPopFirst(&cursor, nullptr, ';'), 0);
    EXPECT_EQ(cursor, text);
    EXPECT_EQ(token, text + 1);
    // A cursor whose text pointer is null is refused instead of dereferenced.
    char* null_text = nullptr;
    EXPECT_EQ(CekStringLib::PointersPopFirst(&null_text, &token, ';'), 0);
    EXPECT_EQ(null_text, nullptr);
    EXPECT_EQ(token, text + 1);
    EXPECT_STREQ(text, "a;b");
}

}  // namespace
