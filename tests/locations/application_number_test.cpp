#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "tests/support/letter_case.h"
#include "vozora.h"

namespace {

// The table as vozora.h publishes it; callers keep these numbers.
const char* const kPublished[] = {
    "VUROZO", "REZIRI", "KAVEMU", "TORIVA", "MELUZA", "DAKOPI", "SUVEKI", "FARODU", "LIMEZO", "NOKATU",
    "PEVIRA", "GULOSE", "BAZIMO", "HEKURO", "WODENI", "RAMIZU", "ZEPOLA", "KUNAVI", "TIFEMO", "SOBUDA",
    "MAREKU", "VONIPE", "DUSEMA", "LAKOVU", "FIRUDE", "PONEDA", "JAVIRO", "KEMUSA", "BORIZE", "NAVELU",
    "TUKOMI", "SEDIKA", "GOMAVE", "ZIRUKO", "HALEPU", "MUDOVI", "REKANO", "VILOSU", "DEFARI", "KOTUNE",
    "PAZIVU", "LUREMA", "WIKODA", "NEZUFO", "SAVURI", "TEMIRU", "ZOKALE",
};

// Lowers the characters at even positions, so "VUROZO" becomes "vUrOzO", a spelling neither all
// upper nor all lower case.
std::string Alternating(std::string text) {
    for (std::size_t i = 0; i < text.size(); i += 2)
        text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    return text;
}

TEST(ApplicationNumber, ThePublishedTableHas47DistinctNames) {
    ASSERT_EQ(sizeof kPublished / sizeof kPublished[0], 47u);
    std::set<std::string> folded;
    for (const char* name : kPublished) {
        EXPECT_NE(name[0], '\0');
        folded.insert(vozora_test::LowerCopy(name));
    }
    EXPECT_EQ(folded.size(), 47u);
}

TEST(ApplicationNumber, EveryNameGivesItsPublishedNumberInAnyCase) {
    for (int expected = 0; expected < 47; ++expected) {
        const std::string name = kPublished[expected];
        for (const std::string& form : {name, vozora_test::LowerCopy(name), Alternating(name)}) {
            SCOPED_TRACE(form);
            // 1000 is no number of the table, so a call that reports success without writing is
            // noticed.
            int number = 1000;
            EXPECT_EQ(CekAppFiles::GetAppNumber(form.c_str(), number), 1);
            EXPECT_EQ(number, expected);
        }
    }
}

TEST(ApplicationNumber, NullAndEmptyNamesLeaveTheNumberAlone) {
    int number = 1000;
    EXPECT_EQ(CekAppFiles::GetAppNumber(nullptr, number), 0);
    EXPECT_EQ(CekAppFiles::GetAppNumber("", number), 0);
    EXPECT_EQ(number, 1000);
}

}  // namespace
