#include <gtest/gtest.h>

#include "vozora.h"

namespace {

template <typename Class>
void ExpectAssignmentsReturnTheLeftObject() {
    Class left, right;
    EXPECT_EQ(&(left = right), &left);
    EXPECT_EQ(&(left = static_cast<Class&&>(right)), &left);
}

TEST(LibraryFrame, AssignmentsOfFunctionLibrariesReturnTheLeftObject) {
    ExpectAssignmentsReturnTheLeftObject<CekStringLib>();
    ExpectAssignmentsReturnTheLeftObject<CekBlobLib>();
    ExpectAssignmentsReturnTheLeftObject<CekAppFiles>();
    ExpectAssignmentsReturnTheLeftObject<CekAppSimUtils>();
    ExpectAssignmentsReturnTheLeftObject<CekAppUtils>();
    ExpectAssignmentsReturnTheLeftObject<CekFileLib>();
    ExpectAssignmentsReturnTheLeftObject<CekDrawingRef>();
    ExpectAssignmentsReturnTheLeftObject<CekListsLib>();
}

}  // namespace
