// The text form of a three-integer point, "x,y,z". Free of <windows.h>.
#ifndef VOZORA_ENGINEERING_POINT_TEXT_H
#define VOZORA_ENGINEERING_POINT_TEXT_H

#include <cstddef>

namespace vozora {

// Three times "-2147483648", two commas and the terminator.
constexpr std::size_t kPointTextCapacity = 36;

// Writes "x,y,z" into buffer, which holds kPointTextCapacity bytes.
void FormatPointText(char* buffer, int x, int y, int z);

// Reads up to three integers, each from the start of text or after the
// first or second comma; a missing or unreadable part gives 0, as does a
// null or empty text.
void ParsePointText(const char* text, int& x, int& y, int& z);

}  // namespace vozora

#endif  // VOZORA_ENGINEERING_POINT_TEXT_H
