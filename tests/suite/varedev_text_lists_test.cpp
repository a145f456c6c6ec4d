/*
 * Exercises a list handle that holds two separate stores: text items read by position, and
 * key/value pairs grouped by slot. The fixture gives each of its tests a fresh list and destroys
 * it afterwards, so no state passes between tests. Tests fill the list, then read it back through
 * the length, item, size and pair functions. The last test passes a zeroed block in place of a
 * handle.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "suite/varedev.h"

namespace {

class ListTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(list_, nullptr); }
    void TearDown() override { list2_destroy(list_); }

    // Created before SetUp runs, which stops the test when creation failed. TearDown still runs
    // then, so list2_destroy has to accept null.
    void* list_ = list2_create();
    // Both slots hold 0, so only their addresses can tell them apart.
    int slotA_ = 0;
    int slotB_ = 0;
};

TEST_F(ListTest, ItemsAreCopiesReadBackByPosition) {
    char text[] = "first";
    // Append returns the new length, not the position: the first item gives 1 and is read back at
    // position 0.
    EXPECT_EQ(list2_append(list_, text), 1);
    std::strcpy(text, "FIRST");
    EXPECT_EQ(list2_append(list_, ""), 2);
    EXPECT_EQ(list2_append(list_, "third item"), 3);
    EXPECT_EQ(list2_length(list_), 3);

    void* cursor = nullptr;
    EXPECT_STREQ(list2_get_item(list_, 0, &cursor), "first");
    EXPECT_STREQ(list2_get_item(list_, 1, &cursor), "");
    // The cursor is optional; a null one still reads the item at the given position.
    EXPECT_STREQ(list2_get_item(list_, 2, nullptr), "third item");
    EXPECT_EQ(list2_get_item(list_, 3, &cursor), nullptr);
    EXPECT_EQ(list2_get_item(list_, -1, &cursor), nullptr);
}

TEST_F(ListTest, SlotsKeepTheirOwnPairsInOrderWithDuplicates) {
    char key[] = "k";
    char value[] = "1";
    EXPECT_EQ(list2_add_slot_value(list_, &slotA_, key, value, nullptr), 1);
    // Changing the caller's buffers after the call shows that the pair was copied: it still reads
    // back as k and 1 below.
    std::strcpy(key, "x");
    std::strcpy(value, "9");
    EXPECT_EQ(list2_add_slot_value(list_, &slotB_, "other", "b", nullptr), 1);
    EXPECT_EQ(list2_add_slot_value(list_, &slotA_, "k", "2", nullptr), 1);
    EXPECT_EQ(list2_slot_size(list_, &slotA_), 2);
    EXPECT_EQ(list2_slot_size(list_, &slotB_), 1);
    // Pairs do not count as items, so three stored pairs leave the length at 0.
    EXPECT_EQ(list2_length(list_), 0);

    const char* k = nullptr;
    const char* v = nullptr;
    ASSERT_EQ(list2_slot_pair(list_, &slotA_, 0, &k, &v), 1);
    EXPECT_STREQ(k, "k");
    EXPECT_STREQ(v, "1");
    ASSERT_EQ(list2_slot_pair(list_, &slotA_, 1, &k, &v), 1);
    EXPECT_STREQ(k, "k");
    EXPECT_STREQ(v, "2");
    ASSERT_EQ(list2_slot_pair(list_, &slotB_, 0, &k, &v), 1);
    EXPECT_STREQ(k, "other");
    EXPECT_STREQ(v, "b");
}

TEST_F(ListTest, PairsOutOfRangeOrOfUnknownSlotsAreRefusedUntouched) {
    ASSERT_EQ(list2_add_slot_value(list_, &slotA_, "k", "v", nullptr), 1);
    const char* k = "kept";
    const char* v = "kept";
    EXPECT_EQ(list2_slot_pair(list_, &slotA_, 1, &k, &v), 0);
    EXPECT_EQ(list2_slot_pair(list_, &slotA_, -1, &k, &v), 0);
    EXPECT_EQ(list2_slot_pair(list_, &slotB_, 0, &k, &v), 0);
    // One null output refuses the whole call, so v must stay unwritten although its own pointer is
    // good.
    EXPECT_EQ(list2_slot_pair(list_, &slotA_, 0, nullptr, &v), 0);
    EXPECT_STREQ(k, "kept");
    EXPECT_STREQ(v, "kept");
    EXPECT_EQ(list2_slot_size(list_, &slotB_), 0);
}

TEST_F(ListTest, NullArgumentsAndReservedAreRefused) {
    EXPECT_EQ(list2_add_slot_value(nullptr, &slotA_, "k", "v", nullptr), 0);
    EXPECT_EQ(list2_add_slot_value(list_, nullptr, "k", "v", nullptr), 0);
    EXPECT_EQ(list2_add_slot_value(list_, &slotA_, nullptr, "v", nullptr), 0);
    EXPECT_EQ(list2_add_slot_value(list_, &slotA_, "k", nullptr, nullptr), 0);
    // The last argument must be null; a pointer there refuses an otherwise valid pair.
    EXPECT_EQ(list2_add_slot_value(list_, &slotA_, "k", "v", &slotB_), 0);
    EXPECT_EQ(list2_slot_size(list_, &slotA_), 0);

    // Append reports a refusal as -1, while the length and slot functions report 0.
    EXPECT_EQ(list2_append(nullptr, "a"), -1);
    EXPECT_EQ(list2_append(list_, nullptr), -1);
    EXPECT_EQ(list2_length(list_), 0);
    EXPECT_EQ(list2_length(nullptr), 0);
    EXPECT_EQ(list2_get_item(nullptr, 0, nullptr), nullptr);
    EXPECT_EQ(list2_slot_size(nullptr, &slotA_), 0);
    list2_destroy(nullptr);
}

TEST(ListHandles, MemoryThatIsNotAListIsRefusedAndLeftAlone) {
    unsigned char block[64] = {};
    int slot = 0;
    EXPECT_EQ(list2_append(block, "a"), -1);
    EXPECT_EQ(list2_length(block), 0);
    EXPECT_EQ(list2_get_item(block, 0, nullptr), nullptr);
    EXPECT_EQ(list2_add_slot_value(block, &slot, "k", "v", nullptr), 0);
    EXPECT_EQ(list2_slot_size(block, &slot), 0);
    // The block lies on the stack, so destroying it must neither free it nor write to it.
    list2_destroy(block);
    for (unsigned char byte : block) EXPECT_EQ(byte, 0);
}

}  // namespace
