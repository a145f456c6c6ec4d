#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "suite/zavo32.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsTrailingSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Checks the whole text against: [sign] digits [. digits] | [sign] . digits,
// then an optional exponent, then white space only. strtod alone would also
// take hexadecimal, "inf" and "nan".
bool IsDecimalNumber(const char* p) {
    if (*p == '+' || *p == '-') ++p;
    bool digits = false;
    while (IsDigit(*p)) ++p, digits = true;
    if (*p == '.') {
        ++p;
        while (IsDigit(*p)) ++p, digits = true;
    }
    if (!digits) return false;
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        if (!IsDigit(*p)) return false;
        while (IsDigit(*p)) ++p;
    }
    while (IsTrailingSpace(*p)) ++p;
    return *p == '\0';
}

}  // namespace

int str_del_blanks_trailing(char* text) {
    if (text == nullptr) return 0;
    std::size_t length = std::strlen(text);
    while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\t')) --length;
    text[length] = '\0';
    return 1;
}

int convert_to_double(const char* text, double* value) {
    if (text == nullptr || value == nullptr || !IsDecimalNumber(text)) return 1;
    errno = 0;
    const double converted = std::strtod(text, nullptr);
    if (errno == ERANGE || !std::isfinite(converted)) return 1;
    *value = converted;
    return 0;
}
