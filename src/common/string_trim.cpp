// Trimming, token counting and splitting: single passes, in place, no
// allocation.
#include <cstring>

#include "src/common/text.h"
#include "vozora.h"

namespace {

// The scan also stops at the terminator, so a text made up wholly of trimmed characters becomes
// empty.
template <typename IsTrimmed>
void TrimLeftWhile(char* text, IsTrimmed is_trimmed) {
    if (text == nullptr) return;
    char* first = text;
    while (*first != '\0' && is_trimmed(*first)) ++first;
    // Source and target overlap, which memmove allows. The extra byte carries the terminator: "
    // ab" moves three bytes.
    if (first != text) std::memmove(text, first, std::strlen(first) + 1);
}

// Walks back from the end, so only the trailing run is classified.
template <typename IsTrimmed>
void TrimRightWhile(char* text, IsTrimmed is_trimmed) {
    if (text == nullptr) return;
    char* end = text + std::strlen(text);
    while (end != text && is_trimmed(end[-1])) --end;
    // Writes only when something was trimmed, so a text without a trailing run is left unwritten.
    if (*end != '\0') *end = '\0';
}

}  // namespace

void CekStringLib::TrimLeft(char* text) { TrimLeftWhile(text, vozora::SpaceTest()); }

void CekStringLib::TrimLeft(char* text, char character) {
    TrimLeftWhile(text, [character](char c) { return c == character; });
}

void CekStringLib::TrimRight(char* text) { TrimRightWhile(text, vozora::SpaceTest()); }

void CekStringLib::TrimRight(char* text, char character) {
    TrimRightWhile(text, [character](char c) { return c == character; });
}

// Counts separators plus one, so empty tokens count too: "a,,b" gives 3 and "," gives 2.
int CekStringLib::GetTokenCount(const char* text, char separator) {
    if (text == nullptr || *text == '\0') return 0;
    int count = 1;
    // The terminator cannot occur inside the text, so it separates nothing.
    if (separator == '\0') return count;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == separator) ++count;
    }
    return count;
}

// Cuts the text in place: "a,b" yields "a", then "b". At the end it still returns 1 with an empty
// token, so a loop must test the cursor's text, not the result.
int CekStringLib::PointersPopFirst(char** cursor, char** token, char separator) {
    // A null text behind the cursor would be dereferenced below.
    if (cursor == nullptr || token == nullptr || *cursor == nullptr) return 0;
    char* start = *cursor;
    char* p = start;
    while (*p != '\0' && *p != separator) ++p;
    if (*p != '\0') {
        *p = '\0';
        *cursor = p + 1;
    } else {
        *cursor = p;
    }
    *token = start;
    return 1;
}
