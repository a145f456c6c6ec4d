#include <gtest/gtest.h>

#include "vozora.h"

namespace {

// Every entry of the table is compared, and nothing past its last.
TEST(ApplicationTable, UnknownNamesGiveMinusOne) {
    for (const char* name : {" VUROZO", "VUROZO ", "\tREZIRI", "VUROZ", "VUROZOX", "VUROZO\\", "unknown", "X"}) {
        SCOPED_TRACE(name);
        int number = 1000;
        EXPECT_EQ(CekAppFiles::GetAppNumber(name, number), 0);
        EXPECT_EQ(number, -1);
    }
}

}  // namespace
