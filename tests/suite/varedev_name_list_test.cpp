#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "suite/varedev.h"

namespace {

TEST(ListPopFirst, TakesNamesInOrderUntilTheListIsEmpty) {
    char list[64] = "one\ntwo words\nthree\n";
    char name[512];
    ASSERT_EQ(list_pop_first(list, name), 1);
    EXPECT_STREQ(name, "one");
    EXPECT_STREQ(list, "two words\nthree\n");
    ASSERT_EQ(list_pop_first(list, name), 1);
    EXPECT_STREQ(name, "two words");
    ASSERT_EQ(list_pop_first(list, name), 1);
    EXPECT_STREQ(name, "three");
    EXPECT_EQ(list[0], '\0');
    std::strcpy(name, "kept");
    EXPECT_EQ(list_pop_first(list, name), 0);
    EXPECT_STREQ(name, "kept");
}

TEST(ListPopFirst, NeverWritesPastTheNameBuffer) {
    // The 600-character name is cut to 511 characters and a terminator, yet its whole entry leaves
    // the list: the 89 characters cut off do not come back as another name.
    std::string list = std::string(600, 'x') + "\nnext\n";
    char name[512 + 8];
    std::memset(name, '#', sizeof name);
    ASSERT_EQ(list_pop_first(&list[0], name), 1);
    EXPECT_EQ(std::strlen(name), 511u);
    for (std::size_t i = 512; i < sizeof name; ++i) EXPECT_EQ(name[i], '#');
    EXPECT_STREQ(list.c_str(), "next\n");
}

TEST(ListPopFirst, DeliversNamesOfUpTo511CharactersWholeAndLongerOnesCut) {
    for (const std::size_t length : {std::size_t{510}, std::size_t{511}, std::size_t{512}, std::size_t{513}}) {
        SCOPED_TRACE(length);
        std::string list = std::string(length, 'x') + "\nnext\n";
        char name[512 + 8];
        std::memset(name, '#', sizeof name);
        ASSERT_EQ(list_pop_first(&list[0], name), 1);
        EXPECT_EQ(std::strlen(name), length < 512 ? length : 511u);
        for (std::size_t i = 512; i < sizeof name; ++i) ASSERT_EQ(name[i], '#') << "byte " << i;
        EXPECT_STREQ(list.c_str(), "next\n");
    }
}

TEST(ListPopFirst, TakesALastNameWithoutItsLineFeed) {
    char list[32] = "one\nlast";
    char name[512];
    ASSERT_EQ(list_pop_first(list, name), 1);
    EXPECT_STREQ(name, "one");
    EXPECT_STREQ(list, "last");
    ASSERT_EQ(list_pop_first(list, name), 1);
    EXPECT_STREQ(name, "last");
    EXPECT_EQ(list[0], '\0');
    EXPECT_EQ(list_pop_first(list, name), 0);
}

TEST(ListPopFirst, RefusesNullArguments) {
    char list[] = "a\n";
    char name[512];
    EXPECT_EQ(list_pop_first(nullptr, name), 0);
    EXPECT_EQ(list_pop_first(list, nullptr), 0);
    EXPECT_STREQ(list, "a\n");
}

}  // namespace
