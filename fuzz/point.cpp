// The point's text form: reading any text never crashes and gives what a
// plain model of the rule gives wherever the digits fit an int (outside that
// range the platform's formatted input decides); writing any three ints
// stays within 36 bytes, is their decimal form, and reads back unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "vozora.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

constexpr std::size_t kTextCapacity = 36;
constexpr std::size_t kGuard = 16;
constexpr unsigned char kUnwritten = 0xA5;

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The int at the start of part: blanks, an optional sign, digits. 0 when
// there are no digits; nothing when they stand for a value beyond an int.
std::optional<int> ModelInteger(const std::string& text, std::size_t at) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    if (at >= text.size() || text[at] < '0' || text[at] > '9') return 0;
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<int>(value);
}

// Parts start at the text's start and after its first and second commas.
void CheckRead(const std::string& text, const char* heapText, int x, int y, int z) {
    CekPoint point(x, y, z);
    point.SetValue(heapText);
    const int read[3] = {point.X(), point.Y(), point.Z()};
    std::size_t at = 0;
    for (int part = 0; part < 3; ++part) {
        if (at == std::string::npos) {
            Check(read[part] == 0);
            continue;
        }
        const std::optional<int> expected = ModelInteger(text, at);
        if (expected.has_value()) Check(read[part] == *expected);
        const std::size_t comma = text.find(',', at);
        at = comma == std::string::npos ? comma : comma + 1;
    }
}

void CheckWriteRead(int x, int y, int z) {
    unsigned char block[kGuard + kTextCapacity + kGuard];
    std::memset(block, kUnwritten, sizeof block);
    char* buffer = reinterpret_cast<char*>(block + kGuard);
    CekPoint point(x, y, z);
    Check(point.GetValue(buffer) == 1);
    for (std::size_t i = 0; i < kGuard; ++i) {
        Check(block[i] == kUnwritten);
        Check(block[kGuard + kTextCapacity + i] == kUnwritten);
    }
    Check(std::memchr(buffer, '\0', kTextCapacity) != nullptr);
    Check(std::string(buffer) == std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z));
    CekPoint back(buffer);
    Check(back.X() == x && back.Y() == y && back.Z() == z);
}

int IntAt(const std::uint8_t* data, std::size_t size, std::size_t offset) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint32_t byte = offset + i < size ? data[offset + i] : 0;
        bits |= byte << (8 * i);
    }
    int value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

// The input, up to its first NUL, is a text to read; its first twelve bytes
// are also three ints to write and read back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int x = IntAt(data, size, 0);
    const int y = IntAt(data, size, 4);
    const int z = IntAt(data, size, 8);
    CheckWriteRead(x, y, z);

    const char* bytes = reinterpret_cast<const char*>(data);
    const void* nul = std::memchr(bytes, '\0', size);
    const std::string text(bytes, nul != nullptr ? static_cast<const char*>(nul) - bytes : size);
    // An exact-size heap copy, so that reading past the terminator is caught.
    std::unique_ptr<char[]> heapText(new char[text.size() + 1]);
    std::memcpy(heapText.get(), text.c_str(), text.size() + 1);
    CheckRead(text, heapText.get(), x, y, z);
    return 0;
}
