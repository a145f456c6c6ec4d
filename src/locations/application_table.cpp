/*
 * Finds a name by linear search, its row index being the application's number.
 */
#include "src/locations/application_table.h"

#include "src/common/text.h"

namespace vozora {

namespace {

// The order of the rows fixes the numbers, so an inserted row renumbers those after it.
constexpr char kApplicationNames[kApplicationCount][100] = {
#include "src/locations/application_names.inc"
};

}  // namespace

int FindApplicationNumber(const char* name) {
    for (int number = 0; number < kApplicationCount; ++number) {
        if (CompareNoCase(name, kApplicationNames[number]) == 0) return number;
    }
    return -1;
}

}  // namespace vozora
