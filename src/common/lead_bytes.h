// Two-byte characters of an ANSI code page: which bytes lead one, and path
// text scanned by characters, so that the second byte of a character (0x5C,
// the backslash, in code pages 932, 936 and 950) is never taken for a
// separator. Free of <windows.h>.
#ifndef VOZORA_COMMON_LEAD_BYTES_H
#define VOZORA_COMMON_LEAD_BYTES_H

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vozora {

// The bytes that begin a two-byte character; none in a single-byte code
// page, where every scan below is the plain byte scan.
class LeadBytes {
public:
    constexpr LeadBytes() : words_{0, 0, 0, 0} {}

    // From the system's ranges: pairs of a first and a last lead byte, ended
    // by a pair of zeros or after count bytes (a CPINFO's LeadByte).
    static LeadBytes FromRanges(const unsigned char* ranges, std::size_t count);

    void Add(unsigned char byte) { words_[byte / 64] |= std::uint64_t{1} << (byte % 64); }
    bool IsLead(char c) const {
        const unsigned char byte = static_cast<unsigned char>(c);
        return (words_[byte / 64] >> (byte % 64) & 1u) != 0;
    }
    // False for a single-byte code page.
    bool Any() const { return (words_[0] | words_[1] | words_[2] | words_[3]) != 0; }
    // The bytes of the character at text: a lead byte takes the next one
    // with it unless that is the terminator, as the system's conversion does.
    std::size_t CharacterLength(const char* text) const { return IsLead(text[0]) && text[1] != '\0' ? 2 : 1; }

    std::uint64_t word(std::size_t at) const { return words_[at]; }
    void set_word(std::size_t at, std::uint64_t value) { words_[at] = value; }

private:
    std::uint64_t words_[4];
};

// The lead bytes of the process's ANSI code page, in which the file
// functions read and give paths. The system fixes that code page when the
// process starts, whatever locale the host sets later, so it is read once.
// Natively there is none: the table is empty.
LeadBytes AnsiLeadBytes();

// The last character c of text that is a character of its own, or null.
const char* FindLastCharacter(const char* text, char c, const LeadBytes& lead);

// The length of the first length bytes of text without their trailing run
// of single-byte characters that isTrimmed takes; a two-byte character is
// never trimmed, nor its second byte.
template <typename IsTrimmed>
std::size_t LengthWithoutTrailing(const char* text, std::size_t length, const LeadBytes& lead, IsTrimmed isTrimmed) {
    if (!lead.Any()) {
        while (length != 0 && isTrimmed(text[length - 1])) --length;
        return length;
    }
    // Only a forward scan knows where characters begin.
    std::size_t kept = 0;
    for (std::size_t at = 0; at < length;) {
        const std::size_t bytes = lead.CharacterLength(text + at);
        at += bytes;
        if (bytes == 2 || !isTrimmed(text[at - 1])) kept = at;
    }
    return kept;
}

// Where text begins without its leading run of single-byte characters that
// isTrimmed takes; a lead byte is never trimmed.
template <typename IsTrimmed>
const char* WithoutLeading(const char* text, const char* end, const LeadBytes& lead, IsTrimmed isTrimmed) {
    while (text != end && !lead.IsLead(*text) && isTrimmed(*text)) ++text;
    return text;
}

// Takes the leading and trailing runs of single-byte characters that
// isTrimmed takes off text, in place.
template <typename IsTrimmed>
void TrimBothEnds(char* text, const LeadBytes& lead, IsTrimmed isTrimmed) {
    const std::size_t length = std::strlen(text);
    const char* first = WithoutLeading(text, text + length, lead, isTrimmed);
    const std::size_t kept =
        LengthWithoutTrailing(first, length - static_cast<std::size_t>(first - text), lead, isTrimmed);
    std::memmove(text, first, kept);
    text[kept] = '\0';
}

// Ends text before its trailing run of the character c.
void TrimTrailingCharacter(char* text, char c, const LeadBytes& lead);

// The greatest length up to limit (at most text's own) that ends between
// two characters of text.
std::size_t CharacterBoundaryAtOrBefore(const char* text, std::size_t limit, const LeadBytes& lead);

// True when the last character of text is c.
bool EndsWithCharacter(const char* text, char c, const LeadBytes& lead);

}  // namespace vozora

#endif  // VOZORA_COMMON_LEAD_BYTES_H
