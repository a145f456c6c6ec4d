#include "src/common/lead_bytes.h"

#include <cstring>

namespace vozora {

LeadBytes LeadBytes::FromRanges(const unsigned char* ranges, std::size_t count) {
    LeadBytes lead;
    for (std::size_t at = 0; at + 1 < count && (ranges[at] != 0 || ranges[at + 1] != 0); at += 2) {
        for (unsigned byte = ranges[at]; byte <= ranges[at + 1]; ++byte) lead.Add(static_cast<unsigned char>(byte));
    }
    return lead;
}

#ifndef _WIN32
LeadBytes AnsiLeadBytes() { return LeadBytes(); }
#endif

const char* FindLastCharacter(const char* text, char c, const LeadBytes& lead) {
    if (!lead.Any()) return std::strrchr(text, c);
    const char* last = nullptr;
    for (const char* p = text; *p != '\0'; p += lead.CharacterLength(p)) {
        if (*p == c) last = p;
    }
    return last;
}

void TrimTrailingCharacter(char* text, char c, const LeadBytes& lead) {
    char* end = text + LengthWithoutTrailing(text, std::strlen(text), lead, [c](char byte) { return byte == c; });
    if (*end != '\0') *end = '\0';
}

std::size_t CharacterBoundaryAtOrBefore(const char* text, std::size_t limit, const LeadBytes& lead) {
    std::size_t at = 0;
    while (text[at] != '\0') {
        const std::size_t next = at + lead.CharacterLength(text + at);
        if (next > limit) break;
        at = next;
    }
    return at;
}

bool EndsWithCharacter(const char* text, char c, const LeadBytes& lead) {
    const std::size_t length = std::strlen(text);
    if (length == 0 || text[length - 1] != c) return false;
    if (!lead.Any()) return true;
    std::size_t last = 0;
    for (std::size_t at = 0; at < length; at += lead.CharacterLength(text + at)) last = at;
    return last == length - 1;
}

}  // namespace vozora
