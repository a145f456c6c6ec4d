#include "src/engineering/point_text.h"

#include <cstdio>
#include <cstring>

namespace vozora {
namespace {

// Formatted input of an int: blanks skipped, an optional sign, digits up to
// the first character that cannot continue the number.
int ReadInteger(const char* part) {
    int value = 0;
    if (std::sscanf(part, "%d", &value) != 1) return 0;
    return value;
}

}  // namespace

void FormatPointText(char* buffer, int x, int y, int z) {
    std::snprintf(buffer, kPointTextCapacity, "%d,%d,%d", x, y, z);
}

void ParsePointText(const char* text, int& x, int& y, int& z) {
    int values[3] = {0, 0, 0};
    if (text != nullptr && *text != '\0') {
        // Each part starts after a comma, wherever the previous number ended.
        const char* part = text;
        for (int index = 0; index < 3 && part != nullptr; ++index) {
            values[index] = ReadInteger(part);
            const char* comma = std::strchr(part, ',');
            part = comma != nullptr ? comma + 1 : nullptr;
        }
    }
    x = values[0];
    y = values[1];
    z = values[2];
}

}  // namespace vozora
