// The ANSI code pages of the suite's users, each with its lead bytes as the
// system gives them and one table of names that a byte-by-byte scan gets
// wrong there: characters whose second byte is the backslash, and two
// characters that differ only in the letter case of their second byte.
// Free of <windows.h>, for the native tests and fuzzers too.
#ifndef VOZORA_TESTS_SUPPORT_CODE_PAGES_H
#define VOZORA_TESTS_SUPPORT_CODE_PAGES_H

#include <cstddef>

#include "src/common/lead_bytes.h"

namespace vozora_test {

struct CodePage {
    unsigned number;
    // The runtime's locale of this code page, which a host may set.
    const char* hostLocale;
    // Pairs of first and last lead byte, as GetCPInfo gives them.
    unsigned char leadRanges[4];
    // A name whose last byte is 0x5C where the code page has such a
    // character (表 in 932), else a name beyond ASCII.
    const char* endsInBackslashByte;
    // A name of three such characters (機能表).
    const char* backslashBytes;
    // Another character that ends in 0x5C, distinct from the first (ソ).
    const char* otherBackslashByte;
    // Two names equal but for the case of a second byte (ヂ and ア).
    const char* lowerSecondByte;
    const char* upperSecondByte;
    // Whether those two are the same name: only where they are single bytes.
    bool secondBytesFold;

    vozora::LeadBytes lead() const { return vozora::LeadBytes::FromRanges(leadRanges, sizeof leadRanges); }
};

inline const CodePage kCodePages[] = {
    {1252,
     "English_United States.1252",
     {0, 0, 0, 0},
     "r\xE9",
     "\xE9t\xE9",
     "\xFC",
     "\x83"
     "a",
     "\x83"
     "A",
     true},
    {932,
     "Japanese_Japan.932",
     {0x81, 0x9F, 0xE0, 0xFC},
     "\x95\x5C",
     "\x8B\x40\x94\x5C\x95\x5C",
     "\x83\x5C",
     "\x83\x61",
     "\x83\x41",
     false},
    {936,
     "Chinese_China.936",
     {0x81, 0xFE, 0, 0},
     "\x81\x5C",
     "\x81\x5C\x82\x5C\x83\x5C",
     "\x82\x5C",
     "\x81\x61",
     "\x81\x41",
     false},
    // 0x5C is no second byte of a Korean character.
    {949,
     "Korean_Korea.949",
     {0x81, 0xFE, 0, 0},
     "\x81\x41",
     "\x81\x61\x82\x41\xB0\xA1",
     "\x82\x41",
     "\x81\x61",
     "\x81\x41",
     false},
    {950,
     "Chinese_Taiwan.950",
     {0x81, 0xFE, 0, 0},
     "\xA5\x5C",
     "\xB3\x5C\xA5\x5C\xBB\x5C",
     "\xBB\x5C",
     "\xA4\x61",
     "\xA4\x41",
     false},
};

// The entry of code page number, or null.
inline const CodePage* FindCodePage(unsigned number) {
    for (const CodePage& page : kCodePages) {
        if (page.number == number) return &page;
    }
    return nullptr;
}

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_CODE_PAGES_H
