#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <string>

#include "vozora.h"

namespace {

using Coordinates = std::array<int, 3>;

Coordinates Of(CekPoint& point) {
    Coordinates coordinates{};
    point.GetValue(&coordinates[0], &coordinates[1], &coordinates[2]);
    return coordinates;
}

std::string Text(CekPoint& point) {
    char buffer[36];
    EXPECT_EQ(point.GetValue(buffer), 1);
    return buffer;
}

struct TextCase {
    const char* text;
    int x, y, z;
};

const TextCase kTextCases[] = {
    {nullptr, 0, 0, 0},          {"", 0, 0, 0},          {"12", 12, 0, 0},  {"1,2", 1, 2, 0},   {"1,2,3", 1, 2, 3},
    {"1,2,3,4", 1, 2, 3},        {",,7", 0, 0, 7},       {"1,,3", 1, 0, 3}, {"a,b,c", 0, 0, 0}, {"-4, +5 ,6", -4, 5, 6},
    {"1 2,3", 1, 3, 0},          {"7;8;9", 7, 0, 0},     {"5,", 5, 0, 0},   {",,,", 0, 0, 0},   {"+-1,x2,3y", 0, 0, 3},
    {"\t 8 ,\n9, 10", 8, 9, 10}, {"12,-7,0", 12, -7, 0},
};

TEST(PointText, ReadingReplacesAllThreeCoordinates) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.text != nullptr ? c.text : "(null)");
        CekPoint read(5, 6, 7);
        read.SetValue(c.text);
        EXPECT_EQ(Of(read), (Coordinates{c.x, c.y, c.z}));
        CekPoint built(c.text);
        EXPECT_EQ(Of(built), (Coordinates{c.x, c.y, c.z}));
    }
}

TEST(PointText, WritesSignedDecimalsJoinedByCommas) {
    CekPoint mixed(12, -7, 0);
    EXPECT_EQ(Text(mixed), "12,-7,0");
    CekPoint origin;
    EXPECT_EQ(Text(origin), "0,0,0");
    CekPoint extremes(INT_MIN, 0, INT_MAX);
    EXPECT_EQ(Text(extremes), "-2147483648,0,2147483647");
}

TEST(PointText, LongestTextFitsThirtySixBytesExactly) {
    CekPoint point(INT_MIN, INT_MIN, INT_MIN);
    char buffer[36 + 8];
    std::memset(buffer, '#', sizeof buffer);
    ASSERT_EQ(point.GetValue(buffer), 1);
    EXPECT_STREQ(buffer, "-2147483648,-2147483648,-2147483648");
    EXPECT_EQ(std::strlen(buffer), 35u);
    for (std::size_t i = 36; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], '#') << i;
}

TEST(PointText, ExtremeValuesRoundTrip) {
    const int values[][3] = {
        {INT_MIN, 0, INT_MAX}, {INT_MAX, INT_MIN, -1}, {INT_MIN, INT_MIN, INT_MIN}, {INT_MAX, INT_MAX, INT_MAX}};
    for (const auto& v : values) {
        CekPoint written(v[0], v[1], v[2]);
        const std::string text = Text(written);
        CekPoint read(1, 1, 1);
        read.SetValue(text.c_str());
        SCOPED_TRACE(text);
        EXPECT_EQ(Of(read), (Coordinates{v[0], v[1], v[2]}));
    }
}

TEST(PointText, OutOfRangeNumbersStayInTheirOwnPart) {
    const std::string longDigits(10000, '9');
    const std::string texts[] = {"99999999999,5,6", "-99999999999999999999,5,6", longDigits + ",5,6"};
    for (const std::string& text : texts) {
        CekPoint point(text.c_str());
        EXPECT_EQ(point.Y(), 5) << text.substr(0, 30);
        EXPECT_EQ(point.Z(), 6) << text.substr(0, 30);
    }
    CekPoint middle(("1," + longDigits + ",3").c_str());
    EXPECT_EQ(middle.X(), 1);
    EXPECT_EQ(middle.Z(), 3);
}

TEST(PointText, NullBufferGivesZero) {
    CekPoint point(1, 2, 3);
    EXPECT_EQ(point.GetValue(static_cast<char*>(nullptr)), 0);
}

}  // namespace
