// Wildcard matching in one forward scan: a star ends at the first occurrence
// of the next literal and never goes back. Free of <windows.h>.
#include <cstddef>
#include <cstdint>

#include "src/common/path_limits.h"
#include "src/common/text.h"
#include "vozora.h"

namespace {

bool IsWildcard(char c) { return c == '*' || c == '?'; }

// A text as the part of the caller's bytes that matching looks at.
struct Span {
    const char* begin;
    const char* end;
};

// Texts are measured eight bytes at a time, in aligned words: an aligned
// word never straddles a page, so the bytes it reads before a text or past
// its terminator lie on a page that the text itself touches.
// AddressSanitizer cannot know that.
using Word = std::uint64_t __attribute__((__may_alias__));
constexpr std::uint64_t kEveryByteLow = 0x0101010101010101u;
constexpr std::uint64_t kEveryByteHigh = 0x8080808080808080u;

// The text's length, reading no further than the aligned word that holds its
// terminator or the last byte that a path buffer holds; false when it does
// not fit one. A byte loop cost long names more than the whole floor's
// comparison.
__attribute__((no_sanitize("address"))) bool MeasureIfFits(const char* text, std::size_t& length) {
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(text);
    const std::size_t before = address % sizeof(Word);
    const Word* word = reinterpret_cast<const Word*>(address - before);
    // The bytes before the text are made nonzero, so that none ends it.
    std::uint64_t bytes = *word | ((std::uint64_t{1} << (8 * before)) - 1);
    // Where the word's first byte lies from the text's, before it at first.
    for (std::ptrdiff_t first = -static_cast<std::ptrdiff_t>(before);;) {
        // Its lowest set bit is in the first zero byte; higher ones may be false.
        const std::uint64_t zeros = (bytes - kEveryByteLow) & ~bytes & kEveryByteHigh;
        if (zeros != 0) {
            const std::size_t end = static_cast<std::size_t>(first + __builtin_ctzll(zeros) / 8);
            if (end >= vozora::kPathCapacity) return false;
            length = end;
            return true;
        }
        first += static_cast<std::ptrdiff_t>(sizeof(Word));
        if (first >= static_cast<std::ptrdiff_t>(vozora::kPathCapacity)) return false;
        bytes = *++word;
    }
}

// White space off both ends, by CekStringLib's one-argument trim rule,
// without writing to the caller's text.
Span Trim(const char* text, std::size_t length, const vozora::SpaceTest& isSpace) {
    const char* end = text + length;
    while (text != end && isSpace(*text)) ++text;
    while (end != text && isSpace(end[-1])) --end;
    return {text, end};
}

// Case folding under the default locale: a to z only, so that a literal's
// letter case pair is found with one comparison per byte.
struct AsciiCase {
    static char Upper(char c) { return vozora::UpperAscii(c); }
    // The first byte from n on that upper-cases as literal does, or end.
    static const char* Find(const char* n, const char* end, char literal) {
        const unsigned lower = static_cast<unsigned char>(literal) | 0x20u;
        // Only a letter's two cases differ in that bit alone and fold together.
        const unsigned fold = (lower >= 'a' && lower <= 'z') ? 0x20u : 0u;
        const unsigned target = static_cast<unsigned char>(literal) | fold;
        while (n != end && (static_cast<unsigned char>(*n) | fold) != target) ++n;
        return n;
    }
};

// Case folding by the runtime's toupper under the current locale.
struct LocaleCase {
    static char Upper(char c) { return vozora::UpperInLocale(c); }
    static const char* Find(const char* n, const char* end, char literal) {
        const char upperLiteral = Upper(literal);
        while (n != end && *n != literal && Upper(*n) != upperLiteral) ++n;
        return n;
    }
};

// Compares as if both texts had been upper-cased by Case, folding only
// the characters that the scan reaches, and equal bytes not at all.
template <typename Case>
int ScanForward(Span pattern, Span name) {
    const char* p = pattern.begin;
    const char* n = name.begin;
    for (;;) {
        if (p == pattern.end) return n == name.end ? 1 : 0;
        if (*p == '*') {
            // Question marks inside a run that begins with a star consume nothing.
            while (p != pattern.end && IsWildcard(*p)) ++p;
            if (p == pattern.end) return 1;
            n = Case::Find(n, name.end, *p);
            if (n == name.end) return 0;
        } else if (n == name.end || (*p != '?' && *p != *n && Case::Upper(*p) != Case::Upper(*n))) {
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
    std::size_t nameLength = 0;
    std::size_t patternLength = 0;
    // Input that does not fit is refused: a cut pattern could match where the whole one does not.
    if (!MeasureIfFits(name, nameLength) || !MeasureIfFits(pattern, patternLength)) return 0;
    // The exact lone star is tested before trimming, so it accepts a blank name.
    if (patternLength == 1 && pattern[0] == '*') return 1;
    const bool defaultLocale = vozora::IsDefaultCaseLocale();
    const vozora::SpaceTest isSpace(defaultLocale);
    const Span trimmedName = Trim(name, nameLength, isSpace);
    const Span trimmedPattern = Trim(pattern, patternLength, isSpace);
    if (trimmedPattern.begin == trimmedPattern.end) return 1;
    if (trimmedName.begin == trimmedName.end) return 0;
    // The runtime upper-cases a text by its toupper of each byte; under the
    // default locale that is a to z only, without a call per byte.
    return defaultLocale ? ScanForward<AsciiCase>(trimmedPattern, trimmedName)
                         : ScanForward<LocaleCase>(trimmedPattern, trimmedName);
}
