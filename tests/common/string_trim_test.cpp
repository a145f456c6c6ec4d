/*
 * Checks the in-place trims in both forms, white space and a given character, from one table that
 * holds the expected left and right result for each text. Separate tests cover the bytes behind
 * the terminator and null text.
 */
#include <gtest/gtest.h>

#include <string>

#include "vozora.h"

namespace {

struct TrimCase {
    const char* text;
    char character;  // '\x7f' stands for the white-space form
    const char* left;
    const char* right;
};

// Selects the overload without a character argument, so no row can ask for byte 0x7F itself to be
// trimmed.
constexpr char kWhiteSpace = '\x7f';

const TrimCase kTrimCases[] = {
    {"  two words  ", kWhiteSpace, "two words  ", "  two words"},
    {" \t \t", kWhiteSpace, "", ""},
    {"\r\n\v\fx\f\v\n\r", kWhiteSpace, "x\f\v\n\r", "\r\n\v\fx"},
    {"", kWhiteSpace, "", ""},
    {"plain", kWhiteSpace, "plain", "plain"},
    // Bytes 0x80 to 0xFF are never white space, 0xA0 included.
    {"\xA0x\xA0", kWhiteSpace, "\xA0x\xA0", "\xA0x\xA0"},
    {" \xFF ", kWhiteSpace, "\xFF ", " \xFF"},
    {"C:\\dir\\\\", '\\', "C:\\dir\\\\", "C:\\dir"},
    {"\\\\server\\share", '\\', "server\\share", "\\\\server\\share"},
    {"C:\\dir", '\\', "C:\\dir", "C:\\dir"},
    {"a\\b\\", '\\', "a\\b\\", "a\\b"},
    {"xxaxx", 'x', "axx", "xxa"},
    {"xxxx", 'x', "", ""},
    {"abc", '\0', "abc", "abc"},
};

TEST(Trim, RemovesOnlyTheOuterRun) {
    for (const TrimCase& c : kTrimCases) {
        // Each trim edits its argument, so each side gets a fresh copy.
        std::string left(c.text), right(c.text);
        if (c.character == kWhiteSpace) {
            CekStringLib::TrimLeft(&left[0]);
            CekStringLib::TrimRight(&right[0]);
        } else {
            CekStringLib::TrimLeft(&left[0], c.character);
            CekStringLib::TrimRight(&right[0], c.character);
        }
        // Compares up to the terminator, because the trims move it without changing the
        // std::string's own size.
        EXPECT_STREQ(left.c_str(), c.left) << "TrimLeft of \"" << c.text << "\"";
        EXPECT_STREQ(right.c_str(), c.right) << "TrimRight of \"" << c.text << "\"";
    }
}

TEST(Trim, TrimLeftMovesTheTerminatorAndNothingBeyondIt) {
    // Three blanks and "ab" put the terminator at index 5 and the Z bytes at 6 to 9. After the
    // trim the text and its terminator occupy indexes 0 to 2.
    char text[] = "   ab\0ZZZZ";
    CekStringLib::TrimLeft(text);
    EXPECT_STREQ(text, "ab");
    // Bytes after the original terminator are not the text's and stay as they were.
    EXPECT_EQ(std::string(text + 6, 4), "ZZZZ");
}

TEST(Trim, NullTextIsIgnored) {
    CekStringLib::TrimLeft(nullptr);
    CekStringLib::TrimRight(nullptr);
    CekStringLib::TrimLeft(nullptr, 'x');
    CekStringLib::TrimRight(nullptr, 'x');
    SUCCEED() << "no crash on null";
}

}  // namespace
