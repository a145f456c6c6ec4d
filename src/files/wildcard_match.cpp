// Wildcard matching in one forward scan: a star ends at the first occurrence
// of the next literal and never goes back. Free of <windows.h>.
#include "src/files/wildcard_match.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "src/common/path_limits.h"
#include "src/common/text.h"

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
// without writing to the caller's text; a two-byte character is no white
// space, nor is its second byte.
Span Trim(const char* text, std::size_t length, const vozora::SpaceTest& isSpace, const vozora::LeadBytes& lead) {
    const char* begin = vozora::WithoutLeading(text, text + length, lead, isSpace);
    const std::size_t kept =
        vozora::LengthWithoutTrailing(begin, length - static_cast<std::size_t>(begin - text), lead, isSpace);
    return {begin, begin + kept};
}

// Eight bytes at a time, for the default locale and a single-byte code page.
constexpr std::uint64_t kEveryByteLowSeven = 0x7F7F7F7F7F7F7F7Fu;

std::uint64_t Load(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

std::uint64_t EveryByte(unsigned char byte) { return kEveryByteLow * byte; }

// The high bit of each zero byte of word and no other.
std::uint64_t ZeroBytes(std::uint64_t word) {
    return ~(((word & kEveryByteLowSeven) + kEveryByteLowSeven) | word) & kEveryByteHigh;
}

// a to z upper-cased in every byte, no other byte changed.
std::uint64_t UpperAsciiWord(std::uint64_t word) {
    const std::uint64_t seven = word & kEveryByteLowSeven;
    const std::uint64_t fromA = seven + EveryByte(0x80 - 'a');
    const std::uint64_t pastZ = seven + EveryByte(0x80 - 'z' - 1);
    const std::uint64_t lower = fromA & ~pastZ & ~word & kEveryByteHigh;
    return word - (lower >> 2);
}

// Characters of one byte each: a single-byte code page.
struct SingleBytes {
    static constexpr bool kSingleByte = true;
    std::size_t Length(const char*, const char*) const { return 1; }
};

// Characters of one or two bytes; a lead byte at a text's end stands alone.
struct TwoByteCharacters {
    static constexpr bool kSingleByte = false;
    vozora::LeadBytes lead;
    std::size_t Length(const char* at, const char* end) const { return lead.IsLead(*at) && at + 1 != end ? 2 : 1; }
};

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
        const std::uint64_t foldWord = EveryByte(static_cast<unsigned char>(fold));
        const std::uint64_t targetWord = EveryByte(static_cast<unsigned char>(target));
        for (; end - n >= 8; n += 8) {
            const std::uint64_t hits = ZeroBytes((Load(n) | foldWord) ^ targetWord);
            if (hits != 0) return n + __builtin_ctzll(hits) / 8;
        }
        while (n != end && (static_cast<unsigned char>(*n) | fold) != target) ++n;
        return n;
    }
    // Passes over the next eight bytes where the pattern's hold no star and
    // equal the name's but where the pattern has "?"; false at a mismatch
    // there, with p and n left where they were.
    static bool SkipEqualWords(const char*& p, const char* patternEnd, const char*& n, const char* nameEnd) {
        while (patternEnd - p >= 8 && nameEnd - n >= 8) {
            const std::uint64_t pattern = Load(p);
            if (ZeroBytes(pattern ^ EveryByte('*')) != 0) return true;
            const std::uint64_t anyByte = (ZeroBytes(pattern ^ EveryByte('?')) >> 7) * 0xFFu;
            if (((UpperAsciiWord(pattern) ^ UpperAsciiWord(Load(n))) & ~anyByte) != 0) return false;
            p += 8;
            n += 8;
        }
        return true;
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
    static bool SkipEqualWords(const char*&, const char*, const char*&, const char*) { return true; }
};

// True when the characters of length bytes at p and n are equal as Case
// upper-cases single bytes; a two-byte character only equals itself.
template <typename Case>
bool SameCharacter(const char* p, const char* n, std::size_t length) {
    if (length == 2) return p[0] == n[0] && p[1] == n[1];
    return *p == *n || Case::Upper(*p) == Case::Upper(*n);
}

// Compares as if both texts had been upper-cased by Case, a character at a
// time as Characters parts them, folding only the characters that the scan
// reaches, and equal bytes not at all. "?" takes one whole character; a
// star's literal is found only where a character begins.
template <typename Case, typename Characters>
int ScanForward(Span pattern, Span name, const Characters& characters) {
    const char* p = pattern.begin;
    const char* n = name.begin;
    for (;;) {
        if (p == pattern.end) return n == name.end ? 1 : 0;
        if (*p == '*') {
            // Question marks inside a run that begins with a star consume nothing.
            while (p != pattern.end && IsWildcard(*p)) ++p;
            if (p == pattern.end) return 1;
            const std::size_t literal = characters.Length(p, pattern.end);
            if (Characters::kSingleByte) {
                n = Case::Find(n, name.end, *p);
            } else {
                while (n != name.end &&
                       !(characters.Length(n, name.end) == literal && SameCharacter<Case>(p, n, literal)))
                    n += characters.Length(n, name.end);
            }
            if (n == name.end) return 0;
            p += literal;
            n += literal;
            continue;
        }
        // Whole words compare only where every byte is a character.
        if (Characters::kSingleByte && !Case::SkipEqualWords(p, pattern.end, n, name.end)) return 0;
        if (p == pattern.end || *p == '*') continue;
        if (n == name.end) return 0;
        const std::size_t nameCharacter = characters.Length(n, name.end);
        const std::size_t patternCharacter = *p == '?' ? 1 : characters.Length(p, pattern.end);
        if (*p != '?' && (patternCharacter != nameCharacter || !SameCharacter<Case>(p, n, nameCharacter))) return 0;
        p += patternCharacter;
        n += nameCharacter;
    }
}

// The bytes that begin a two-byte character: the ANSI code page's, in
// which names reach the library, and under a host locale of a multibyte
// code page that one's as well, as its upper-casing takes them.
vozora::LeadBytes LeadBytesInEffect(const vozora::LeadBytes& ansiLead, bool defaultLocale) {
    vozora::LeadBytes lead = ansiLead;
    if (!defaultLocale) vozora::AddLocaleLeadBytes(lead);
    return lead;
}

template <typename Case>
int Scan(Span pattern, Span name, const vozora::LeadBytes& lead) {
    if (!lead.Any()) return ScanForward<Case>(pattern, name, SingleBytes());
    return ScanForward<Case>(pattern, name, TwoByteCharacters{lead});
}

}  // namespace

namespace vozora {

int MatchCriteriaIn(const char* name, const char* pattern, const LeadBytes& ansiLead) {
    if (name == nullptr) return 0;
    if (pattern == nullptr) return 1;
    std::size_t nameLength = 0;
    std::size_t patternLength = 0;
    // Input that does not fit is refused: a cut pattern could match where the whole one does not.
    if (!MeasureIfFits(name, nameLength) || !MeasureIfFits(pattern, patternLength)) return 0;
    // The exact lone star is tested before trimming, so it accepts a blank name.
    if (patternLength == 1 && pattern[0] == '*') return 1;
    const bool defaultLocale = IsDefaultCaseLocale();
    const LeadBytes lead = LeadBytesInEffect(ansiLead, defaultLocale);
    const SpaceTest isSpace(defaultLocale);
    const Span trimmedName = Trim(name, nameLength, isSpace, lead);
    const Span trimmedPattern = Trim(pattern, patternLength, isSpace, lead);
    if (trimmedPattern.begin == trimmedPattern.end) return 1;
    if (trimmedName.begin == trimmedName.end) return 0;
    // The runtime upper-cases a text by its toupper of each byte; under the
    // default locale that is a to z only, without a call per byte.
    return defaultLocale ? Scan<AsciiCase>(trimmedPattern, trimmedName, lead)
                         : Scan<LocaleCase>(trimmedPattern, trimmedName, lead);
}

}  // namespace vozora
