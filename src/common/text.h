// Character and case rules shared by the whole library. Free of <windows.h>
// and, outside one msvcrt branch, of runtime-specific functions, so the
// pure core builds natively too.
#ifndef VOZORA_TEXT_H
#define VOZORA_TEXT_H

#include <cctype>
#include <cstddef>

namespace vozora {

// White space as the runtime classifies a signed char: bytes 0x80 to 0xFF
// never are, and no negative value reaches the classification. Under
// msvcrt the runtime's classification table for its current locale is read
// directly, as its own C macro does; a call into isspace per character
// would cost ten times as much.
inline bool IsSpace(char c) {
    const int value = static_cast<signed char>(c);
#ifdef _WIN32
    return value > 0 && (__pctype_func()[value] & _SPACE) != 0;
#else
    return value > 0 && std::isspace(value) != 0;
#endif
}

inline char FoldUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Compares like _stricmp under the default locale: A-Z equal a-z, every
// other byte by its value. <0, 0 or >0.
int CompareNoCase(const char* a, const char* b);

// True when needle occurs in haystack without regard to A-Z case.
bool ContainsNoCase(const char* haystack, const char* needle);

// Length of text, or limit + 1 when it is longer than limit; reads at most
// limit + 1 bytes.
std::size_t BoundedLength(const char* text, std::size_t limit);

// Copies text into buffer of capacity bytes only when all of it fits with
// its terminator; false leaves buffer untouched.
bool CopyIfFits(char* buffer, std::size_t capacity, const char* text);

}  // namespace vozora

#endif  // VOZORA_TEXT_H
