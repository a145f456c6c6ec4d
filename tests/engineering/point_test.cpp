#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "vozora.h"

namespace {

static_assert(sizeof(CekPoint) == 3 * sizeof(int), "a point is exactly its three co-ordinates");

void ExpectPoint(CekPoint& point, int x, int y, int z) {
    EXPECT_EQ(point.X(), x);
    EXPECT_EQ(point.Y(), y);
    EXPECT_EQ(point.Z(), z);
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
        ExpectPoint(read, c.x, c.y, c.z);
        CekPoint built(c.text);
        ExpectPoint(built, c.x, c.y, c.z);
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
        ExpectPoint(read, v[0], v[1], v[2]);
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

TEST(PointCoordinates, GetValueStoresOnlyThroughGivenPointers) {
    CekPoint point(4, -5, 6);
    int x = 11, y = 22, z = 33;
    EXPECT_EQ(point.GetValue(nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(point.GetValue(nullptr, &y, nullptr), 1);
    EXPECT_EQ(x, 11);
    EXPECT_EQ(y, -5);
    EXPECT_EQ(z, 33);
    EXPECT_EQ(point.GetValue(&x, nullptr, &z), 1);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(z, 6);
}

TEST(PointCoordinates, SettersChangeOnlyTheirCoordinate) {
    CekPoint point(1, 2, 3);
    point.SetX(-1);
    ExpectPoint(point, -1, 2, 3);
    point.SetY(-2);
    ExpectPoint(point, -1, -2, 3);
    point.SetZ(-3);
    ExpectPoint(point, -1, -2, -3);
    point.SetValue(7, 8, 9);
    ExpectPoint(point, 7, 8, 9);
}

TEST(PointConstruction, DefaultsAreZeroAlsoInArrays) {
    CekPoint single;
    ExpectPoint(single, 0, 0, 0);
    CekPoint partial(3);
    ExpectPoint(partial, 3, 0, 0);
    CekPoint pair(3, 4);
    ExpectPoint(pair, 3, 4, 0);

    CekPoint onStack[4];
    for (CekPoint& p : onStack) ExpectPoint(p, 0, 0, 0);
    std::unique_ptr<CekPoint[]> onHeap(new CekPoint[5]);
    for (int i = 0; i < 5; ++i) ExpectPoint(onHeap[i], 0, 0, 0);
}

// A derived class may start its point over.
class RestartedPoint : public CekPoint {
public:
    using CekPoint::CekPoint;
    using CekPoint::Init;
};

TEST(PointConstruction, InitSetsAllThreeToZero) {
    RestartedPoint point(-4, 5, INT_MAX);
    point.Init();
    ExpectPoint(point, 0, 0, 0);
}

TEST(PointAssignment, CopyAndMoveCopyAllCoordinatesAndReturnTheTarget) {
    CekPoint source(1, -2, 3);
    CekPoint target(9, 9, 9);
    CekPoint& copied = (target = source);
    EXPECT_EQ(&copied, &target);
    ExpectPoint(target, 1, -2, 3);
    ExpectPoint(source, 1, -2, 3);

    CekPoint other(INT_MIN, 0, INT_MAX);
    CekPoint& moved = (target = std::move(other));
    EXPECT_EQ(&moved, &target);
    ExpectPoint(target, INT_MIN, 0, INT_MAX);

    CekPoint copy(source);
    ExpectPoint(copy, 1, -2, 3);
}

}  // namespace
