#include <cstring>

#include "suite/varedev.h"

namespace {
constexpr std::size_t kNameCapacity = 512;
}

int list_pop_first(char* list, char* out) {
    if (list == nullptr || out == nullptr || list[0] == '\0') return 0;
    const char* end = std::strchr(list, '\n');
    const std::size_t length = end != nullptr ? static_cast<std::size_t>(end - list) : std::strlen(list);
    // A name longer than the output holds is taken off whole but delivered cut.
    const std::size_t kept = length < kNameCapacity ? length : kNameCapacity - 1;
    std::memcpy(out, list, kept);
    out[kept] = '\0';
    const char* rest = end != nullptr ? end + 1 : list + length;
    std::memmove(list, rest, std::strlen(rest) + 1);
    return 1;
}
