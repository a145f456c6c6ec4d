// Whole texts upper- or lower-cased byte by byte with the runtime's toupper
// and tolower, under the locale current at the call.
#ifndef VOZORA_TESTS_SUPPORT_LETTER_CASE_H
#define VOZORA_TESTS_SUPPORT_LETTER_CASE_H

#include <cctype>
#include <string>

namespace vozora_test {

inline std::string UpperCopy(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

inline std::string LowerCopy(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_LETTER_CASE_H
