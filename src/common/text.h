// Character and case rules shared by the whole library. Free of <windows.h>.
// Case and white space are the C runtime's own under the locale the host
// has set at the moment of the call; the runtime-specific part stays in
// text.cpp, so the pure core builds natively too.
#ifndef VOZORA_TEXT_H
#define VOZORA_TEXT_H

#include <cctype>
#include <cstddef>

#include "src/common/lead_bytes.h"

namespace vozora {

// True while the runtime's LC_CTYPE is the default "C" locale, where
// upper-casing changes only a to z. Asked anew at every call: the host may
// switch its locale between calls.
bool IsDefaultCaseLocale();

// Adds to lead the bytes that begin a two-byte character in the code page
// of the runtime's LC_CTYPE, as the runtime's own classification marks them:
// none in a single-byte code page, and none natively.
void AddLocaleLeadBytes(LeadBytes& lead);

// White space as the runtime's isspace gives it for the byte's unsigned
// value under the locale current when the test is made, so no negative value
// ever reaches the classification. The runtime's classification table is
// read directly, as its own C macro does, and asked for once: a call into
// isspace per character costs ten times as much, and under the Universal CRT
// even asking for the table costs more than a short name's whole match. A
// caller that has just seen the default locale says so, and the test then
// asks nothing: there the six characters are fixed.
class SpaceTest {
public:
#ifdef _WIN32
    SpaceTest() : table_(__pctype_func()) {}
    explicit SpaceTest(bool defaultLocale) : table_(defaultLocale ? nullptr : __pctype_func()) {}
    bool operator()(char c) const {
        if (table_ == nullptr) return c == ' ' || (c >= '\t' && c <= '\r');
        return (table_[static_cast<unsigned char>(c)] & _SPACE) != 0;
    }

private:
    const unsigned short* table_;
#else
    SpaceTest() = default;
    explicit SpaceTest(bool) {}
    bool operator()(char c) const { return std::isspace(static_cast<unsigned char>(c)) != 0; }
#endif
};

// Upper-casing under the default locale: a to z only.
inline char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The runtime's toupper of the byte under the current locale.
inline char UpperInLocale(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// The runtime's _stricmp under the current locale: <0, 0 or >0.
int CompareNoCase(const char* a, const char* b);

// A to Z equal a to z and every other byte compares by its value, whatever
// the locale: <0, 0 or >0.
int CompareAsciiNoCase(const char* a, const char* b);

// True when text begins with prefix as the runtime's _strnicmp compares
// under the current locale.
bool BeginsWithNoCase(const char* text, const char* prefix);

// True when needle occurs in haystack as the runtime's _strnicmp compares
// under the current locale.
bool ContainsNoCase(const char* haystack, const char* needle);

// Length of text, or limit + 1 when it is longer than limit; reads at most
// limit + 1 bytes.
std::size_t BoundedLength(const char* text, std::size_t limit);

// Copies text into buffer of capacity bytes only when all of it fits with
// its terminator; false leaves buffer untouched.
bool CopyIfFits(char* buffer, std::size_t capacity, const char* text);

}  // namespace vozora

#endif  // VOZORA_TEXT_H
