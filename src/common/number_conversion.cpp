/*
 * Converts a text to a double through convert_to_double, after refusing texts that are empty, all
 * blanks, over-long or a lone sign.
 */
#include "src/common/text.h"
#include "suite/zavo32.h"
#include "vozora.h"

namespace {
constexpr std::size_t kMaxNumberText = 50;
}

int CekStringLib::APIConvertToDouble(const char* text, double& value) {
    if (text == nullptr || *text == '\0') return 0;
    const char* first = text;
    const vozora::SpaceTest isSpace;
    while (isSpace(*first)) ++first;
    // Both length guards look at the text as passed, leading blanks included.
    const std::size_t length = vozora::BoundedLength(text, kMaxNumberText);
    if (length > kMaxNumberText) return 0;
    if (length == 1 && (*text == '-' || *text == '+')) return 0;
    if (*first == '\0') return 0;
    // The conversion writes to a local, so a failure part way cannot disturb the caller's value.
    double converted = 0.0;
    if (convert_to_double(first, &converted) != 0) return 0;
    value = converted;
    return 1;
}
