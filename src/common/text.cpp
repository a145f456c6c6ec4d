#include "src/common/text.h"

#include <cstdlib>
#include <cstring>

#if defined(_UCRT)
// Declared here: not every flavour's headers have it.
extern "C" __declspec(dllimport) unsigned int __cdecl ___lc_codepage_func(void);
#elif defined(_WIN32)
// msvcrt's code page of the process-wide locale; reading it costs a tenth
// of a call into the runtime under Wine.
extern "C" __declspec(dllimport) unsigned int __lc_codepage;
#else
#include <strings.h>

#include <clocale>
#endif

namespace vozora {

bool IsDefaultCaseLocale() {
    // The runtime's LC_CTYPE code page is 0 only in the "C" locale.
#if defined(_UCRT)
    return ___lc_codepage_func() == 0;
#elif defined(_WIN32)
    return __lc_codepage == 0;
#else
    const char* name = std::setlocale(LC_CTYPE, nullptr);
    return name != nullptr && (std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0);
#endif
}

void AddLocaleLeadBytes(LeadBytes& lead) {
#ifdef _WIN32
    if (___mb_cur_max_func() <= 1) return;
    const unsigned short* table = __pctype_func();
    for (unsigned byte = 0; byte < 256; ++byte) {
        if ((table[byte] & _LEADBYTE) != 0) lead.Add(static_cast<unsigned char>(byte));
    }
#else
    static_cast<void>(lead);
#endif
}

int CompareNoCase(const char* a, const char* b) {
#ifdef _WIN32
    return ::_stricmp(a, b);
#else
    return ::strcasecmp(a, b);
#endif
}

int CompareAsciiNoCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const int ca = static_cast<unsigned char>(UpperAscii(*a));
        const int cb = static_cast<unsigned char>(UpperAscii(*b));
        if (ca != cb || ca == 0) return ca - cb;
    }
}

bool BeginsWithNoCase(const char* text, const char* prefix) {
#ifdef _WIN32
    return ::_strnicmp(text, prefix, std::strlen(prefix)) == 0;
#else
    return ::strncasecmp(text, prefix, std::strlen(prefix)) == 0;
#endif
}

bool ContainsNoCase(const char* haystack, const char* needle) {
    for (const char* start = haystack;; ++start) {
        if (BeginsWithNoCase(start, needle)) return true;
        if (*start == '\0') return false;
    }
}

std::size_t BoundedLength(const char* text, std::size_t limit) {
    std::size_t length = 0;
    while (length <= limit && text[length] != '\0') ++length;
    return length;
}

bool CopyIfFits(char* buffer, std::size_t capacity, const char* text) {
    // With zero capacity, the subtraction below would wrap to a huge limit.
    if (capacity == 0) return false;
    const std::size_t length = BoundedLength(text, capacity - 1);
    // With capacity 4, "abc" fits and "abcd" is refused.
    if (length >= capacity) return false;
    std::memcpy(buffer, text, length + 1);
    return true;
}

}  // namespace vozora
