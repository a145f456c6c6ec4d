// White space follows the runtime's current locale, for the trims and for
// the matcher's own trim alike; bytes 0x80 to 0xFF never count.
#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <string>

#include "vozora.h"

namespace {

// Puts the runtime's locale back to "C" however the test ends.
struct LocaleGuard {
    ~LocaleGuard() { std::setlocale(LC_ALL, "C"); }
};

TEST(LocaleClassification, TrimsAndMatchingAgreeWithIsspaceInEveryLocale) {
    const LocaleGuard guard;
    int locales = 0;
    for (const char* locale : {"C", "English_United States.1252", "Russian_Russia.1251", "Japanese_Japan.932"}) {
        if (std::setlocale(LC_ALL, locale) == nullptr) continue;
        ++locales;
        for (int c = 1; c < 256; ++c) {
            const bool space = c < 0x80 && std::isspace(c) != 0;
            std::string text = "x";
            text += static_cast<char>(c);
            std::string right = text;
            CekStringLib::TrimRight(&right[0]);
            EXPECT_EQ(right.c_str() == std::string("x"), space) << locale << ", byte " << c;
            std::string left(text.rbegin(), text.rend());
            CekStringLib::TrimLeft(&left[0]);
            EXPECT_EQ(left.c_str() == std::string("x"), space) << locale << ", byte " << c;
            EXPECT_EQ(CekFileLib::MatchCriteria(text.c_str(), "X"), space ? 1 : 0) << locale << ", byte " << c;
            // A trailing star matches the empty rest.
            EXPECT_EQ(CekFileLib::MatchCriteria("x", text.c_str()), space || c == '*' ? 1 : 0)
                << locale << ", byte " << c;
        }
    }
    EXPECT_GE(locales, 2);
}

}  // namespace
