#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <utility>

#include "vozora.h"

namespace {

// Rules out a virtual table pointer, padding or any extra field.
static_assert(sizeof(CekPoint) == 3 * sizeof(int), "a point is exactly its three co-ordinates");

void ExpectPoint(CekPoint& point, int x, int y, int z) {
    EXPECT_EQ(point.X(), x);
    EXPECT_EQ(point.Y(), y);
    EXPECT_EQ(point.Z(), z);
}

TEST(PointCoordinates, GetValueStoresOnlyThroughGivenPointers) {
    CekPoint point(4, -5, 6);
    // Start values unlike the point's own show which variables were written and which were
    // skipped.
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

// Each step builds on the one before, so a setter that disturbed a neighbouring co-ordinate would
// fail the comparison.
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
    // No initialiser is given for the elements, so the zeros must come from the default
    // constructor.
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
    // Copying must leave the source as it was; the moved-from point below is not examined.
    ExpectPoint(source, 1, -2, 3);

    CekPoint other(INT_MIN, 0, INT_MAX);
    CekPoint& moved = (target = std::move(other));
    EXPECT_EQ(&moved, &target);
    ExpectPoint(target, INT_MIN, 0, INT_MAX);

    CekPoint copy(source);
    ExpectPoint(copy, 1, -2, 3);
}

}  // namespace
