// Trimming and splitting only ever shorten the text, and the tokens that
// PointersPopFirst hands out join back to the original.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/common/text.h"
#include "vozora.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool IsTrimmed(char c, bool white_space, char character) {
    return white_space ? vozora::SpaceTest()(c) : c == character;
}

void CheckTrims(const std::string& original, bool white_space, char character) {
    std::string left = original, right = original;
    if (white_space) {
        CekStringLib::TrimLeft(&left[0]);
        CekStringLib::TrimRight(&right[0]);
    } else {
        CekStringLib::TrimLeft(&left[0], character);
        CekStringLib::TrimRight(&right[0], character);
    }
    left.resize(std::char_traits<char>::length(left.c_str()));
    right.resize(std::char_traits<char>::length(right.c_str()));
    // The result of TrimLeft is a tail of the text, that of TrimRight a head.
    Check(left.size() <= original.size() && original.compare(original.size() - left.size(), left.size(), left) == 0);
    Check(right.size() <= original.size() && original.compare(0, right.size(), right) == 0);
    Check(left.empty() || !IsTrimmed(left.front(), white_space, character) || character == '\0');
    Check(right.empty() || !IsTrimmed(right.back(), white_space, character) || character == '\0');
    // Only the outer run goes: everything that was cut is trimmable.
    for (std::size_t i = 0; i < original.size() - left.size(); ++i)
        Check(IsTrimmed(original[i], white_space, character));
    for (std::size_t i = right.size(); i < original.size(); ++i) Check(IsTrimmed(original[i], white_space, character));
}

void CheckTokens(const std::string& original, char separator) {
    std::string text = original;
    char* cursor = &text[0];
    char* token = nullptr;
    const int count = CekStringLib::GetTokenCount(original.c_str(), separator);
    Check(original.empty() ? count == 0 : count >= 1);
    std::string rejoined;
    for (int i = 0; i < count; ++i) {
        Check(CekStringLib::PointersPopFirst(&cursor, &token, separator) == 1);
        if (i > 0) rejoined += separator;
        rejoined += token;
    }
    Check(*cursor == '\0');
    Check(rejoined == original);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char character = static_cast<char>(data[0]);
    // The text ends at its first NUL, as the library sees it.
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    text.resize(std::char_traits<char>::length(text.c_str()));
    CheckTrims(text, true, '\0');
    CheckTrims(text, false, character);
    CheckTokens(text, character);
    return 0;
}
