/*
 * Calls CekListsLib::UpdateLists on lists of the list library and checks which key and value pairs
 * end up under a slot of the target list. TextList builds and frees the lists, and its SlotPairs
 * reads a slot back in order for comparison. The return value is checked apart from the pairs,
 * since it is 1 even when pairs were dropped.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "suite/varedev.h"
#include "vozora.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// A list of the list library, destroyed at the end of the test.
class TextList {
public:
    explicit TextList(std::initializer_list<std::string> items = {}) : handle_(list2_create()) {
        for (const std::string& item : items) list2_append(handle_, item.c_str());
    }
    ~TextList() { list2_destroy(handle_); }
    // A copy would hold the same handle, and both destructors would pass it to list2_destroy.
    TextList(const TextList&) = delete;
    TextList& operator=(const TextList&) = delete;

    void* handle() const { return handle_; }

    // Copies the texts into strings of its own, so the result does not hang on pointers handed out
    // by the list; a slot without pairs has size 0 and gives an empty result.
    Pairs SlotPairs(void* slot) const {
        Pairs pairs;
        const int size = list2_slot_size(handle_, slot);
        for (int i = 0; i < size; ++i) {
            const char* key = nullptr;
            const char* value = nullptr;
            EXPECT_EQ(list2_slot_pair(handle_, slot, i, &key, &value), 1);
            pairs.emplace_back(key, value);
        }
        return pairs;
    }

private:
    void* handle_;
};

int slotMarker;
// The address alone names the slot; the int behind it is never read or written here.
void* const kSlot = &slotMarker;

struct PairingCase {
    const char* label;
    std::initializer_list<std::string> keys;
    std::initializer_list<std::string> values;
    Pairs expected;
};

// Pairing goes by position and a dropped pair shifts nothing: keys a, "", c with values 1, 2, 3
// give a=1 and c=3, so 2 vanishes with its empty key instead of moving on to c.
TEST(UpdateLists, HandsOverCompletePairsInKeyOrder) {
    const PairingCase cases[] = {
        {"empty key skipped", {"a", "", "c"}, {"1", "2", "3"}, {{"a", "1"}, {"c", "3"}}},
        {"missing value drops the key", {"a", "b"}, {"1"}, {{"a", "1"}}},
        {"surplus values ignored", {"a"}, {"1", "2"}, {{"a", "1"}}},
        {"empty value drops the key", {"a", "b"}, {"", "2"}, {{"b", "2"}}},
        {"duplicate keys kept in order", {"a", "b", "a"}, {"1", "2", "3"}, {{"a", "1"}, {"b", "2"}, {"a", "3"}}},
        {"no keys", {}, {"1", "2"}, {}},
        {"both empty", {}, {}, {}},
        {"texts with blanks kept as they are", {" k ", "x y"}, {" v", "1 2 "}, {{" k ", " v"}, {"x y", "1 2 "}}},
    };
    for (const PairingCase& c : cases) {
        SCOPED_TRACE(c.label);
        TextList target;
        TextList keys(c.keys);
        TextList values(c.values);
        EXPECT_EQ(CekListsLib::UpdateLists(target.handle(), kSlot, keys.handle(), values.handle()), 1);
        EXPECT_EQ(target.SlotPairs(kSlot), c.expected);
    }
}

TEST(UpdateLists, AppendsToTheGivenSlotOnly) {
    int otherMarker = 0;
    TextList target;
    // An older pair with the same key is in place first: the new one must follow it, not replace
    // it.
    ASSERT_EQ(list2_add_slot_value(target.handle(), kSlot, "a", "old", nullptr), 1);
    ASSERT_EQ(list2_add_slot_value(target.handle(), &otherMarker, "other", "x", nullptr), 1);
    TextList keys{"a", "b"};
    TextList values{"new", "2"};
    EXPECT_EQ(CekListsLib::UpdateLists(target.handle(), kSlot, keys.handle(), values.handle()), 1);
    EXPECT_EQ(target.SlotPairs(kSlot), (Pairs{{"a", "old"}, {"a", "new"}, {"b", "2"}}));
    EXPECT_EQ(target.SlotPairs(&otherMarker), (Pairs{{"other", "x"}}));
    EXPECT_EQ(list2_length(keys.handle()), 2);
    EXPECT_EQ(list2_length(values.handle()), 2);
}

TEST(UpdateLists, AnyNullArgumentIsRefusedAndNothingIsAdded) {
    TextList target;
    TextList keys{"a"};
    TextList values{"1"};
    void* t = target.handle();
    void* k = keys.handle();
    void* v = values.handle();
    EXPECT_EQ(CekListsLib::UpdateLists(nullptr, kSlot, k, v), 0);
    EXPECT_EQ(CekListsLib::UpdateLists(t, nullptr, k, v), 0);
    EXPECT_EQ(CekListsLib::UpdateLists(t, kSlot, nullptr, v), 0);
    EXPECT_EQ(CekListsLib::UpdateLists(t, kSlot, k, nullptr), 0);
    EXPECT_EQ(CekListsLib::UpdateLists(nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(list2_slot_size(t, kSlot), 0);
    // Asks for the null slot too, as the second call could have stored its pair there.
    EXPECT_EQ(list2_slot_size(t, nullptr), 0);
}

TEST(UpdateLists, ResultIsOneEvenWhenEveryPairIsRefused) {
    // Not a list of the library: every slot-value call on it fails.
    unsigned char notAList[64] = {};
    TextList keys{"a", "b"};
    TextList values{"1", "2"};
    EXPECT_EQ(CekListsLib::UpdateLists(notAList, kSlot, keys.handle(), values.handle()), 1);
    // Still all zero bytes, so the refused calls wrote nothing into the block.
    for (unsigned char byte : notAList) EXPECT_EQ(byte, 0);
    EXPECT_EQ(list2_add_slot_value(notAList, kSlot, "a", "1", nullptr), 0);
}

// The longest texts that pass are 511 characters for a key and 65535 for a value; with one more
// the pair is missing from the slot, with no shortened form in its place. Of four pairs two
// remain, and the result is still 1.
TEST(UpdateLists, ItemsTooLongForTheirBuffersSkipThePairWhole) {
    const std::string key511(511, 'k');
    const std::string key512(512, 'K');
    const std::string value65535(65535, 'v');
    const std::string value65536(65536, 'V');
    TextList target;
    TextList keys{key511, key512, "x", "y"};
    TextList values{"1", "2", value65535, value65536};
    EXPECT_EQ(CekListsLib::UpdateLists(target.handle(), kSlot, keys.handle(), values.handle()), 1);
    EXPECT_EQ(target.SlotPairs(kSlot), (Pairs{{key511, "1"}, {"x", value65535}}));
}

}  // namespace
