// Number texts have a decimal point whatever the host's locale: under a
// decimal-comma locale they convert to the values of the default locale,
// and the host's locale is left as it was.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include "tests/support/host_runtime.h"
#include "vozora.h"

namespace {

struct NumberCase {
    const char* text;
    int result;
    double value;  // when result is 1
};

const NumberCase kNumbers[] = {
    {"1.5", 1, 1.5},    {".25", 1, 0.25}, {"-2.75e1", 1, -27.5},
    {"  +3.", 1, 3.0},  {"0.1", 1, 0.1},  {"6.02e+23 ", 1, 6.02e23},
    {"1e-3", 1, 0.001}, {"42", 1, 42.0},  {"1,5", 0, 0},
    {"1.5,", 0, 0},     {",25", 0, 0},    {"1.2.3", 0, 0},
};

class DecimalCommaLocale : public ::testing::TestWithParam<const char*> {};

double Converted(const char* text) {
    double value = -777.0;
    CekStringLib::APIConvertToDouble(text, value);
    return value;
}

TEST_P(DecimalCommaLocale, NumbersReadTheirDecimalPoint) {
    double underDefault[sizeof kNumbers / sizeof kNumbers[0]];
    for (std::size_t i = 0; i < sizeof kNumbers / sizeof kNumbers[0]; ++i)
        underDefault[i] = Converted(kNumbers[i].text);
    const vozora_test::ScopedHostLocale locale(GetParam());
    if (!locale.active())
        GTEST_SKIP() << "the runtime " << vozora_test::Runtime().module << " has no locale " << GetParam();
    // The locale really reads a comma: the runtime's own strtod stops at the point.
    ASSERT_EQ(vozora_test::Runtime().strtod("1.5", nullptr), 1.0);
    const std::string before = vozora_test::Runtime().setlocale(LC_ALL, nullptr);
    for (std::size_t i = 0; i < sizeof kNumbers / sizeof kNumbers[0]; ++i) {
        const NumberCase& c = kNumbers[i];
        double value = -777.0;
        EXPECT_EQ(CekStringLib::APIConvertToDouble(c.text, value), c.result) << c.text;
        EXPECT_DOUBLE_EQ(value, c.result == 1 ? c.value : -777.0) << c.text;
        // The very same double as under the default locale.
        EXPECT_EQ(std::memcmp(&value, &underDefault[i], sizeof value), 0) << c.text;
    }
    EXPECT_EQ(std::string(vozora_test::Runtime().setlocale(LC_ALL, nullptr)), before);
}

INSTANTIATE_TEST_SUITE_P(Locales, DecimalCommaLocale, ::testing::Values("German_Germany.1252", "Russian_Russia.1251"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, std::strcspn(info.param, "_"));
                         });

}  // namespace
