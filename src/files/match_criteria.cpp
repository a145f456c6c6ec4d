// Wildcard matching in one forward scan: a star ends at the first occurrence
// of the next literal and never goes back. Free of <windows.h>.
#include "path_text.h"
#include "text.h"
#include "vozora.h"

namespace {

bool IsWildcard(char c) { return c == '*' || c == '?'; }

// Both texts are trimmed and upper-cased; plain byte equality from here on.
int ScanForward(const char* p, const char* n) {
    for (;;) {
        if (*p == '\0') return *n == '\0' ? 1 : 0;
        if (*p == '*') {
            // Question marks inside a run that begins with a star consume nothing.
            while (IsWildcard(*p)) ++p;
            if (*p == '\0') return 1;
            while (*n != '\0' && *n != *p) ++n;
            if (*n == '\0') return 0;
        } else if (*n == '\0' || (*p != '?' && *p != *n)) {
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
    // Input that does not fit is refused: a cut pattern could match where the whole one does not.
    if (!vozora::CopyIfFits(nameCopy, sizeof nameCopy, name)) return 0;
    if (!vozora::CopyIfFits(patternCopy, sizeof patternCopy, pattern)) return 0;
    // The exact lone star is tested before trimming, so it accepts a blank name.
    if (patternCopy[0] == '*' && patternCopy[1] == '\0') return 1;
    CekStringLib::TrimLeft(nameCopy);
    CekStringLib::TrimRight(nameCopy);
    CekStringLib::TrimLeft(patternCopy);
    CekStringLib::TrimRight(patternCopy);
    if (patternCopy[0] == '\0') return 1;
    if (nameCopy[0] == '\0') return 0;
    vozora::UpperInPlace(nameCopy);
    vozora::UpperInPlace(patternCopy);
    return ScanForward(patternCopy, nameCopy);
}
