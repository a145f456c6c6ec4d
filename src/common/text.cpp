/*
 * Compares, searches and copies terminated texts without allocating; the copy relies on the
 * bounded length to refuse a long text before writing.
 */
#include "src/common/text.h"

#include <cstring>

namespace vozora {

int CompareNoCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        // Bytes from 0x80 up count as 128 to 255, so they sort after ASCII even where char is
        // signed.
        const int ca = static_cast<unsigned char>(FoldUpper(*a));
        const int cb = static_cast<unsigned char>(FoldUpper(*b));
        if (ca != cb || ca == 0) return ca - cb;
    }
}

bool ContainsNoCase(const char* haystack, const char* needle) {
    // Needed for an empty haystack, where the loop never runs.
    if (*needle == '\0') return true;
    for (; *haystack != '\0'; ++haystack) {
        const char* h = haystack;
        const char* n = needle;
        while (*n != '\0' && FoldUpper(*h) == FoldUpper(*n)) {
            ++h;
            ++n;
        }
        if (*n == '\0') return true;
    }
    return false;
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
