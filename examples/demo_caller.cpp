// A small caller of the library, as one of the suite's programs would use it.
#include <cstdio>

#include "vozora.h"

// Takes a text through copying, trimming, counting and splitting, then converts number texts and
// copies raw bytes, printing the results. Both copies come from a Duplicate call and go to the
// Free of the same class after their last use.
int main() {
    char* copy = CekStringLib::Duplicate("  Feed 1 ; Product 2 ;Vent  ");
    std::printf("copy            : \"%s\"\n", copy);
    CekStringLib::TrimLeft(copy);
    CekStringLib::TrimRight(copy);
    std::printf("trimmed         : \"%s\"\n", copy);
    std::printf("token count (;) : %d\n", CekStringLib::GetTokenCount(copy, ';'));

    char* cursor = copy;
    char* token = nullptr;
    // A token keeps the blanks beside its separator, as in "Feed 1 ", so each is trimmed again.
    while (*cursor != '\0' && CekStringLib::PointersPopFirst(&cursor, &token, ';')) {
        CekStringLib::TrimLeft(token);
        CekStringLib::TrimRight(token);
        std::printf("  token         : \"%s\"\n", token);
    }
    CekStringLib::Free(copy);

    const char* numbers[] = {"  42.5", "-1.25e3", "+", "12abc", "1e999"};
    for (const char* text : numbers) {
        double value = 0.0;
        const int ok = CekStringLib::APIConvertToDouble(text, value);
        // A refused text such as the lone "+" leaves value at 0.0, so no number is printed.
        if (ok)
            std::printf("convert %-9s: %d, %g\n", text, ok, value);
        else
            std::printf("convert %-9s: %d (refused)\n", text, ok);
    }

    unsigned char block[] = {0xCA, 0xFE, 0x00, 0x42};
    void* blob = CekBlobLib::Duplicate(block, sizeof block);
    const unsigned char* bytes = static_cast<const unsigned char*>(blob);
    std::printf("blob copy       : %02X %02X %02X %02X\n", bytes[0], bytes[1], bytes[2], bytes[3]);
    CekBlobLib::Free(blob);
    return 0;
}
