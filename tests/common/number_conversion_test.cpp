#include <gtest/gtest.h>

#include <string>

#include "vozora.h"

namespace {

// No row expects this number, so any write made during a refused conversion shows up.
constexpr double kUntouched = -777.0;

struct ConversionCase {
    std::string text;
    int result;
    double value;  // expected when result is 1
};

TEST(APIConvertToDouble, GuardsAndConversion) {
    const std::string digits49(49, '1');
    const ConversionCase cases[] = {
        {"42", 1, 42.0},
        {"  -1.5e2", 1, -150.0},
        {"\t+.25  ", 1, 0.25},
        {"3.", 1, 3.0},
        {"7", 1, 7.0},  // one character is refused only as a lone sign
        {"", 0, 0},
        {"-", 0, 0},
        {"+", 0, 0},
        {"   ", 0, 0},
        {" -", 0, 0},  // passes the sign guard, refused by the conversion
        {"12abc", 0, 0},
        {"0x10", 0, 0},
        {"inf", 0, 0},
        {"1e999", 0, 0},
        {"1 2", 0, 0},
        {std::string(50, '7'), 1, 7.7777777777777777e49},
        {std::string(51, '7'), 0, 0},
        {" " + digits49, 1, 1.1111111111111111e48},  // exactly 50 with its blank
        {"  " + digits49, 0, 0},                     // 51: leading blanks count
        {std::string(60, ' ') + "1", 0, 0},
    };
    for (const ConversionCase& c : cases) {
        double value = kUntouched;
        EXPECT_EQ(CekStringLib::APIConvertToDouble(c.text.c_str(), value), c.result) << "\"" << c.text << "\"";
        if (c.result == 1)
            EXPECT_DOUBLE_EQ(value, c.value) << "\"" << c.text << "\"";
        else
            EXPECT_EQ(value, kUntouched) << "\"" << c.text << "\" must leave the value";
    }
}

TEST(APIConvertToDouble, NullTextIsRefused) {
    double value = kUntouched;
    EXPECT_EQ(CekStringLib::APIConvertToDouble(nullptr, value), 0);
    EXPECT_EQ(value, kUntouched);
}

}  // namespace
