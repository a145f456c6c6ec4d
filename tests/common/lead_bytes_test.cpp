#include "src/common/lead_bytes.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/code_pages.h"

namespace {

using vozora::LeadBytes;
using vozora_test::CodePage;
using vozora_test::kCodePages;

TEST(LeadBytes, RangesAsTheSystemGivesThem) {
    const unsigned char japanese[] = {0x81, 0x9F, 0xE0, 0xFC, 0, 0, 0x30, 0x30};
    const LeadBytes lead = LeadBytes::FromRanges(japanese, sizeof japanese);
    for (int byte = 0; byte < 256; ++byte) {
        const bool expected = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        EXPECT_EQ(lead.IsLead(static_cast<char>(byte)), expected) << byte;
    }
    // The pair of zeros ends the list; so does its length.
    EXPECT_FALSE(lead.IsLead('0'));
    const unsigned char whole[] = {0x00, 0xFF};
    EXPECT_TRUE(LeadBytes::FromRanges(whole, 2).IsLead('\xFF'));
    EXPECT_FALSE(LeadBytes::FromRanges(whole, 1).Any());
    EXPECT_FALSE(LeadBytes().Any());
}

// The same checks over each code page's names: a name whose second bytes
// are backslashes keeps them, and a backslash of its own is found.
TEST(LeadBytes, SecondBytesAreNeverSeparators) {
    for (const CodePage& page : kCodePages) {
        const LeadBytes lead = page.lead();
        const std::string name = page.backslashBytes;
        const std::string path = "C:\\" + name + "\\" + page.endsInBackslashByte;
        EXPECT_EQ(vozora::FindLastCharacter(path.c_str(), '\\', lead), path.c_str() + 3 + name.size()) << page.number;
        EXPECT_EQ(vozora::FindLastCharacter(name.c_str(), '\\', lead), nullptr) << page.number;
        std::string trimmed = path + "\\\\";
        vozora::TrimTrailingCharacter(&trimmed[0], '\\', lead);
        EXPECT_EQ(std::string(trimmed.c_str()), path) << page.number;
        EXPECT_TRUE(vozora::EndsWithCharacter((path + "\\").c_str(), '\\', lead)) << page.number;
        EXPECT_EQ(vozora::EndsWithCharacter(path.c_str(), '\\', lead), !lead.Any() && path.back() == '\\')
            << page.number;
    }
}

TEST(LeadBytes, ALeadByteBeforeTheTerminatorStandsAlone) {
    const LeadBytes lead = vozora_test::FindCodePage(932)->lead();
    EXPECT_EQ(lead.CharacterLength("\x95"), 1u);
    EXPECT_EQ(lead.CharacterLength("\x95\x5C"), 2u);
    const char* text = "a\\\x95";
    EXPECT_EQ(vozora::FindLastCharacter(text, '\\', lead), text + 1);
}

TEST(LeadBytes, BoundariesAndTrimsGoByCharacters) {
    const LeadBytes lead = vozora_test::FindCodePage(932)->lead();
    const char* text =
        "a\x95\x5C"
        "b";
    EXPECT_EQ(vozora::CharacterBoundaryAtOrBefore(text, 0, lead), 0u);
    EXPECT_EQ(vozora::CharacterBoundaryAtOrBefore(text, 2, lead), 1u);
    EXPECT_EQ(vozora::CharacterBoundaryAtOrBefore(text, 3, lead), 3u);
    EXPECT_EQ(vozora::CharacterBoundaryAtOrBefore(text, 9, lead), 4u);
    EXPECT_EQ(vozora::CharacterBoundaryAtOrBefore(text, 2, LeadBytes()), 2u);
    const auto isSpace = [](char c) { return c == ' ' || c == '\xA0'; };
    // 0xA0 is a second byte here, never white space.
    const std::string padded = " \xA0\x88\xA0 \xA0";
    const char* begin = vozora::WithoutLeading(padded.c_str(), padded.c_str() + padded.size(), lead, isSpace);
    EXPECT_EQ(begin, padded.c_str() + 2);
    EXPECT_EQ(vozora::LengthWithoutTrailing(begin, 4, lead, isSpace), 2u);
    EXPECT_EQ(vozora::LengthWithoutTrailing(begin, 4, LeadBytes(), isSpace), 1u);
    std::string both = padded;
    vozora::TrimBothEnds(&both[0], lead, isSpace);
    EXPECT_EQ(std::string(both.c_str()), "\x88\xA0");
}

}  // namespace
