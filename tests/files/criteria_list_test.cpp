#include "src/files/criteria_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ListMatches, EachTokenOfTheListIsAPattern) {
    const struct {
        const char* list;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.txt;*.csv", "a.csv", true}, {"*.txt,*.csv", "a.txt", true}, {"*.txt;*.csv", "a.dat", false},
        {"*.txt;", "a.dat", false},     {";*.txt", "a.dat", true},      {"*.txt;;*.csv", "a.dat", true},
        {"", "a.dat", false},           {"a.dat", "A.DAT", true},       {"b*;a?dat", "a.dat", true},
    };
    for (const auto& c : cases) EXPECT_EQ(vozora::ListMatches(c.list, c.name), c.matches) << c.list << " " << c.name;
}

// A token is taken only whole: one that would fill the path buffer or more
// matches nothing, and the buffer is never written past (the native build's
// sanitizers see a byte too far).
TEST(ListMatches, ATokenTooLongForAPathMatchesNothing) {
    for (const std::size_t length : {258u, 259u, 260u, 261u, 600u}) {
        const std::string name(length, 'a');
        const std::string list = "x;" + name + ";y";
        EXPECT_EQ(vozora::ListMatches(list.c_str(), name.c_str()), length <= 259) << length;
        EXPECT_EQ(vozora::ListMatches((std::string(length, '*') + ";x").c_str(), "x"), true) << length;
    }
}

}  // namespace
