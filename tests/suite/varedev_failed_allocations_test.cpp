#include <gtest/gtest.h>

#include <string>

#include "platform/windows_support.h"
#include "suite/varedev.h"
#include "tests/support/module_imports.h"

namespace {

using Allocate = void*(__cdecl*)(std::size_t);
Allocate systemAllocate = nullptr;

// The allocator of the list library when memory has run out for a large
// block; small ones, which throwing the failure needs, still succeed.
void* __cdecl RefuseLargeAllocation(std::size_t size) { return size >= 1000 ? nullptr : systemAllocate(size); }

TEST(VaredevFailedAllocations, AreRefusedAndLeaveTheListAsItWas) {
    void* const list = list2_create();
    ASSERT_NE(list, nullptr);
    int slotA = 0;
    int slotB = 0;
    ASSERT_EQ(list2_append(list, "kept"), 1);
    ASSERT_EQ(list2_add_slot_value(list, &slotA, "k", "v", nullptr), 1);
    const std::string text(5000, 't');
    {
        const vozora_test::ImportReplacement allocation(::GetModuleHandleA("Varedev.dll"), "msvcrt.dll", "malloc",
                                                        reinterpret_cast<void*>(&RefuseLargeAllocation));
        ASSERT_NE(allocation.original(), nullptr) << "Varedev.dll imports no malloc";
        systemAllocate = reinterpret_cast<Allocate>(allocation.original());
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
