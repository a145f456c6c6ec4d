/*
 * Answers whether a connection name belongs to a given side and direction. The placement selects
 * one constant table, and the name is compared with its entries in turn until one is equal.
 * Nothing is allocated or changed, so calls may come in any order.
 */
#include "src/engineering/stream_tables.h"

#include <cstddef>

#include "src/common/text.h"

namespace vozora {
namespace {

// A view of one name array; the arrays are constants that last for the whole program, so the
// pointer stays valid.
struct StreamTable {
    const char* const* names;
    std::size_t count;
};

// Each table is compared in this order.
constexpr const char* kTopOutlet[] = {"Overhead Exit", "Overhead vapor product", "Overhead liquid product",
                                      "Overhead water product"};
constexpr const char* kBottomOutlet[] = {"Bottoms Exit", "Bottoms Product", "Bottoms Return"};
// A name added here must not stand in another table, or it would be placed twice.
constexpr const char* kLeftInlet[] = {"INLET STREAM", "HOT INLET STREAM", "COLD INLET STREAM", "SHELL INLET STREAM",
                                      "TUBE INLET STREAM", "Feed 1", "Feed 2", "Feed 3", "Feed 4",
                                      // The stream that comes back from a side exchanger enters the unit.
                                      "SIDE EXCHANGER EXIT STREAM"};
constexpr const char* kRightInlet[] = {"Reflux"};
constexpr const char* kRightOutlet[] = {"EXIT STREAM", "HOT EXIT STREAM", "COLD EXIT STREAM", "SHELL EXIT STREAM",
                                        "TUBE EXIT STREAM",
                                        // The stream that goes to a side exchanger leaves the unit.
                                        "SIDE EXCHANGER INLET STREAM"};

// The count is deduced from the array, so adding a name needs no other change.
template <std::size_t N>
constexpr StreamTable TableOf(const char* const (&names)[N]) {
    return StreamTable{names, N};
}

// A new placement needs its own case here; without one it gets the empty table below.
constexpr StreamTable TableFor(StreamPlace place) {
    switch (place) {
        case StreamPlace::TopOutlet:
            return TableOf(kTopOutlet);
        case StreamPlace::BottomOutlet:
            return TableOf(kBottomOutlet);
        case StreamPlace::LeftInlet:
            return TableOf(kLeftInlet);
        case StreamPlace::RightInlet:
            return TableOf(kRightInlet);
        case StreamPlace::RightOutlet:
            return TableOf(kRightOutlet);
    }
    // With a count of 0 the search loop never runs, so the null pointer is not read.
    return StreamTable{nullptr, 0};
}

}  // namespace

bool IsStreamAt(StreamPlace place, const char* name) {
    if (name == nullptr || *name == '\0') return false;
    const StreamTable table = TableFor(place);
    for (std::size_t i = 0; i < table.count; ++i) {
        // The whole name must be equal: "feed 1" matches "Feed 1", but "Feed 10" and " Feed 1" do
        // not.
        if (CompareAsciiNoCase(name, table.names[i]) == 0) return true;
    }
    return false;
}

}  // namespace vozora
