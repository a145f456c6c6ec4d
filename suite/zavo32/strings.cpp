#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#ifndef _WIN32
#include <locale.h>
#endif

#include "suite/zavo32.h"

namespace {

#ifdef _WIN32
using NumericLocale = _locale_t;
NumericLocale MakeDecimalPointLocale() { return ::_create_locale(LC_NUMERIC, "C"); }
void FreeLocale(NumericLocale locale) { ::_free_locale(locale); }
double ToDouble(const char* text, NumericLocale locale) { return ::_strtod_l(text, nullptr, locale); }
#else
using NumericLocale = locale_t;
NumericLocale MakeDecimalPointLocale() { return ::newlocale(LC_NUMERIC_MASK, "C", NumericLocale()); }
void FreeLocale(NumericLocale locale) { ::freelocale(locale); }
double ToDouble(const char* text, NumericLocale locale) { return ::strtod_l(text, nullptr, locale); }
#endif

// The "C" locale's numeric rules, made once and kept for the module's life:
// under the host's LC_NUMERIC strtod may read a decimal comma, and setting
// a locale on the host's behalf would change it under its other threads.
class DecimalPointLocale {
public:
    DecimalPointLocale() : locale_(MakeDecimalPointLocale()) {}
    ~DecimalPointLocale() {
        if (locale_ != NumericLocale()) FreeLocale(locale_);
    }
    DecimalPointLocale(const DecimalPointLocale&) = delete;
    DecimalPointLocale& operator=(const DecimalPointLocale&) = delete;

    // False, value untouched, when the runtime could not make the locale.
    bool Convert(const char* text, double& value) const {
        if (locale_ == NumericLocale()) return false;
        value = ToDouble(text, locale_);
        return true;
    }

private:
    NumericLocale locale_;
};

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
    static const DecimalPointLocale decimalPoint;
    errno = 0;
    double converted = 0.0;
    if (!decimalPoint.Convert(text, converted) || errno == ERANGE || !std::isfinite(converted)) return 1;
    *value = converted;
    return 0;
}
