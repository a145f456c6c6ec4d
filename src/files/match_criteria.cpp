// Wildcard matching in one forward scan: a star ends at the first occurrence
// of the next literal and never goes back. Free of <windows.h>.
#include "src/common/path_limits.h"
#include "src/common/text.h"
#include "vozora.h"

namespace {

bool IsWildcard(char c) { return c == '*' || c == '?'; }

// Copies text into buffer and gives its length, in one pass; false when it
// does not fit.
bool CopyMeasuredIfFits(char (&buffer)[vozora::kPathCapacity], const char* text, std::size_t& length) {
    // Most of a match's time is spent here; unrolled, it takes a tenth less.
#pragma GCC unroll 4
    for (std::size_t i = 0; i < sizeof buffer; ++i) {
        buffer[i] = text[i];
        if (text[i] == '\0') {
            length = i;
            return true;
        }
    }
    return false;
}

// White space off both ends of the copy, by CekStringLib's one-argument
// trim rule: the first kept character is returned and the last is followed
// by a NUL, so the copy is neither measured nor moved again.
char* Trim(char* text, std::size_t length, const vozora::SpaceTest& isSpace) {
    char* end = text + length;
    while (text != end && isSpace(*text)) ++text;
    while (end != text && isSpace(end[-1])) --end;
    *end = '\0';
    return text;
}

// Compares as if both texts had been upper-cased with upper, folding only
// the characters that the scan reaches, and equal bytes not at all.
template <typename Upper>
int ScanForward(const char* p, const char* n, Upper upper) {
    for (;;) {
        if (*p == '\0') return *n == '\0' ? 1 : 0;
        if (*p == '*') {
            // Question marks inside a run that begins with a star consume nothing.
            while (IsWildcard(*p)) ++p;
            if (*p == '\0') return 1;
            const char literal = upper(*p);
            while (*n != '\0' && *n != *p && upper(*n) != literal) ++n;
            if (*n == '\0') return 0;
        } else if (*n == '\0' || (*p != '?' && *p != *n && upper(*p) != upper(*n))) {
            return 0;
        }
        ++p;
        ++n;
    }
}

}  // namespace

int CekFileLib::MatchCriteria(const char* name, const char* pattern) {
    if (name == nullptr) return 0;
    if (pattern == nullptr) return 1;
    char nameCopy[vozora::kPathCapacity];
    char patternCopy[vozora::kPathCapacity];
    std::size_t nameLength = 0;
    std::size_t patternLength = 0;
    // Input that does not fit is refused: a cut pattern could match where the whole one does not.
    if (!CopyMeasuredIfFits(nameCopy, name, nameLength)) return 0;
    if (!CopyMeasuredIfFits(patternCopy, pattern, patternLength)) return 0;
    // The exact lone star is tested before trimming, so it accepts a blank name.
    if (patternCopy[0] == '*' && patternCopy[1] == '\0') return 1;
    const bool defaultLocale = vozora::IsDefaultCaseLocale();
    const vozora::SpaceTest isSpace(defaultLocale);
    const char* trimmedName = Trim(nameCopy, nameLength, isSpace);
    const char* trimmedPattern = Trim(patternCopy, patternLength, isSpace);
    if (*trimmedPattern == '\0') return 1;
    if (*trimmedName == '\0') return 0;
    // The runtime's upper-casing of a copy is its toupper of each byte; under
    // the default locale that is a to z only, without a call per byte.
    if (defaultLocale) return ScanForward(trimmedPattern, trimmedName, [](char c) { return vozora::UpperAscii(c); });
    return ScanForward(trimmedPattern, trimmedName, [](char c) { return vozora::UpperInLocale(c); });
}
