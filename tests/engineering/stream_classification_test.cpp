/*
 * Checks how the CekAppSimUtils functions sort stream names by side and direction. AllCases
 * expands a table of known names into four letter cases each and adds null and near misses, all
 * tagged with the Place they belong to. The first test compares the functions' answers with that
 * tag; the second ignores the tag and checks that the side functions agree with IsStream. A new
 * name in the table also changes the total that the second test expects.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "vozora.h"

namespace {

// Holds just the sides that some known name belongs to; top inlet, bottom inlet and left outlet
// have no value because their functions are expected to accept no name.
enum class Place { None, TopOutlet, BottomOutlet, LeftInlet, RightInlet, RightOutlet };

struct Named {
    std::string name;
    Place place;
    // Set for the null pointer case, which an empty name alone could not tell from the empty
    // string.
    bool null = false;
};

// The side exchanger names run against their wording: its EXIT STREAM counts as a left inlet and
// its INLET STREAM as a right outlet, so a place cannot be derived from the words.
const Named kKnownNames[] = {
    {"Overhead Exit", Place::TopOutlet},
    {"Overhead vapor product", Place::TopOutlet},
    {"Overhead liquid product", Place::TopOutlet},
    {"Overhead water product", Place::TopOutlet},
    {"Bottoms Exit", Place::BottomOutlet},
    {"Bottoms Product", Place::BottomOutlet},
    {"Bottoms Return", Place::BottomOutlet},
    {"INLET STREAM", Place::LeftInlet},
    {"HOT INLET STREAM", Place::LeftInlet},
    {"COLD INLET STREAM", Place::LeftInlet},
    {"SHELL INLET STREAM", Place::LeftInlet},
    {"TUBE INLET STREAM", Place::LeftInlet},
    {"Feed 1", Place::LeftInlet},
    {"Feed 2", Place::LeftInlet},
    {"Feed 3", Place::LeftInlet},
    {"Feed 4", Place::LeftInlet},
    {"SIDE EXCHANGER EXIT STREAM", Place::LeftInlet},
    {"Reflux", Place::RightInlet},
    {"EXIT STREAM", Place::RightOutlet},
    {"HOT EXIT STREAM", Place::RightOutlet},
    {"COLD EXIT STREAM", Place::RightOutlet},
    {"SHELL EXIT STREAM", Place::RightOutlet},
    {"TUBE EXIT STREAM", Place::RightOutlet},
    {"SIDE EXCHANGER INLET STREAM", Place::RightOutlet},
};

// Names that come close to a known one but are no stream.
const char* const kNearMisses[] = {
    "",         "Feed 12", "Feed1",         "Feed 0",        "Feed 5",         "Reflux ",
    " Reflux",  "Reflu",   "Refluxx",       "INLET STREAM ", "EXIT STREAM ",   "Overhead Exit\t",
    "Overhead", "Bottoms", "Bottoms  Exit", "INLETSTREAM",   "SIDE EXCHANGER", "Overhead vapor product\n",
    "Stream",   "Feed",
};

std::string Transformed(const std::string& text, int (*change)(int)) {
    std::string result;
    // toupper and tolower are defined only for EOF and unsigned char values, so a negative char
    // must be converted first.
    for (char c : text) result += static_cast<char>(change(static_cast<unsigned char>(c)));
    return result;
}

int Upper(int c) { return std::toupper(c); }
int Lower(int c) { return std::tolower(c); }
int SwapCase(int c) { return std::isupper(c) ? std::tolower(c) : std::toupper(c); }

std::vector<Named> AllCases() {
    std::vector<Named> cases;
    cases.push_back({"", Place::None, true});
    for (const Named& known : kKnownNames) {
        cases.push_back(known);
        // An all-capitals name such as "EXIT STREAM" comes back unchanged here; the repeat is kept
        // so that each name gives exactly four cases.
        cases.push_back({Transformed(known.name, Upper), known.place});
        cases.push_back({Transformed(known.name, Lower), known.place});
        cases.push_back({Transformed(known.name, SwapCase), known.place});
    }
    cases.push_back({"overhead VAPOR product", Place::TopOutlet});
    for (const char* miss : kNearMisses) cases.push_back({miss, Place::None});
    return cases;
}

const char* Argument(const Named& named) { return named.null ? nullptr : named.name.c_str(); }

std::string Describe(const Named& named) { return named.null ? "(null)" : "\"" + named.name + "\""; }

struct SideTest {
    const char* label;
    int (*function)(const char*);
    Place place;  // Place::None: a side where no name is placed
};

const SideTest kSideTests[] = {
    {"IsTopInletStream", CekAppSimUtils::IsTopInletStream, Place::None},
    {"IsTopOutletStream", CekAppSimUtils::IsTopOutletStream, Place::TopOutlet},
    {"IsBottomInletStream", CekAppSimUtils::IsBottomInletStream, Place::None},
    {"IsBottomOutletStream", CekAppSimUtils::IsBottomOutletStream, Place::BottomOutlet},
    {"IsLeftInletStream", CekAppSimUtils::IsLeftInletStream, Place::LeftInlet},
    {"IsLeftOutletStream", CekAppSimUtils::IsLeftOutletStream, Place::None},
    {"IsRightInletStream", CekAppSimUtils::IsRightInletStream, Place::RightInlet},
    {"IsRightOutletStream", CekAppSimUtils::IsRightOutletStream, Place::RightOutlet},
};

bool IsInletPlace(Place place) { return place == Place::LeftInlet || place == Place::RightInlet; }

bool IsOutletPlace(Place place) {
    return place == Place::TopOutlet || place == Place::BottomOutlet || place == Place::RightOutlet;
}

TEST(StreamClassification, EveryFunctionOverKnownNamesInEveryCaseAndNearMisses) {
    for (const Named& named : AllCases()) {
        const char* name = Argument(named);
        SCOPED_TRACE(Describe(named));
        for (const SideTest& side : kSideTests) {
            // Place::None is ruled out first, or a side without names would expect 1 for each near
            // miss, whose place is None too.
            const int expected = side.place != Place::None && side.place == named.place ? 1 : 0;
            EXPECT_EQ(side.function(name), expected) << side.label;
        }
        EXPECT_EQ(CekAppSimUtils::IsInletStream(name), IsInletPlace(named.place) ? 1 : 0);
        EXPECT_EQ(CekAppSimUtils::IsOutletStream(name), IsOutletPlace(named.place) ? 1 : 0);
        EXPECT_EQ(CekAppSimUtils::IsStream(name), named.place != Place::None ? 1 : 0);
    }
}

TEST(StreamClassification, EveryStreamHasExactlyOneSideAndDirection) {
    int streams = 0;
    for (const Named& named : AllCases()) {
        const char* name = Argument(named);
        int sides = 0;
        // Adds up the raw results, so a name taken by two sides gives 2 and fails against
        // IsStream's 1, and a near miss taken by one side gives 1 against 0.
        for (const SideTest& side : kSideTests) sides += side.function(name);
        EXPECT_EQ(sides, CekAppSimUtils::IsStream(name)) << Describe(named);
        // 24 names in four letter cases and the one mixed-case extra make 96 + 1 = 97.
        streams += CekAppSimUtils::IsStream(name);
    }
    // Guards the property against a table that accepts nothing.
    EXPECT_EQ(streams, 4 * 24 + 1);
}

}  // namespace
