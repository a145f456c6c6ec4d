#include <gtest/gtest.h>

#include <string>

#include "platform/windows_support.h"
#include "suite/varedev.h"
#include "tests/support/module_imports.h"

namespace {

// The allocator of the list library when memory has run out.
void* __cdecl RefuseAllocation(std::size_t) { return nullptr; }

TEST(VaredevFailedAllocations, AreRefusedAndLeaveTheListAsItWas) {
    void* const list = list2_create();
    ASSERT_NE(list, nullptr);
    int slotA = 0;
    int slotB = 0;
    ASSERT_EQ(list2_append(list, "kept"), 1);
    ASSERT_EQ(list2_add_slot_value(list, &slotA, "k", "v", nullptr), 1);
    // Longer than a text kept without an allocation of its own.
    const std::string text(100, 't');
    {
        const vozora_test::ImportReplacement allocation(::GetModuleHandleA("Varedev.dll"), "msvcrt.dll", "malloc",
                                                        reinterpret_cast<void*>(&RefuseAllocation));
        ASSERT_NE(allocation.original(), nullptr) << "Varedev.dll imports no malloc";
        EXPECT_EQ(list2_create(), nullptr);
        EXPECT_EQ(list2_append(list, text.c_str()), -1);
        EXPECT_EQ(list2_add_slot_value(list, &slotA, text.c_str(), text.c_str(), nullptr), 0);
        EXPECT_EQ(list2_add_slot_value(list, &slotB, text.c_str(), text.c_str(), nullptr), 0);
    }
    EXPECT_EQ(list2_length(list), 1);
    EXPECT_STREQ(list2_get_item(list, 0, nullptr), "kept");
    EXPECT_EQ(list2_slot_size(list, &slotA), 1);
    EXPECT_EQ(list2_slot_size(list, &slotB), 0);
    EXPECT_EQ(list2_append(list, text.c_str()), 2);
    list2_destroy(list);
}

}  // namespace
