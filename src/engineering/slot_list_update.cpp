// Hands each complete key/value pair of two position-paired lists to a slot.
#include "src/common/text.h"
#include "suite/varedev.h"
#include "vozora.h"

namespace {
constexpr std::size_t kKeyCapacity = 512;
constexpr std::size_t kValueCapacity = 65536;
}  // namespace

int CekListsLib::UpdateLists(void* list, void* slot, void* keys, void* values) {
    if (list == nullptr || slot == nullptr || keys == nullptr || values == nullptr) return 0;
    // The list library's item texts last only until its next call, so each
    // is copied at once; an item too long for its buffer skips the pair
    // rather than hand over a cut text.
    char key[kKeyCapacity];
    char value[kValueCapacity];
    void* position = nullptr;
    const int count = list2_length(keys);
    for (int index = 0; index < count; ++index) {
        const char* keyItem = list2_get_item(keys, index, &position);
        if (keyItem == nullptr || *keyItem == '\0') continue;
        if (!vozora::CopyIfFits(key, sizeof key, keyItem)) continue;
        const char* valueItem = list2_get_item(values, index, &position);
        if (valueItem == nullptr || *valueItem == '\0') continue;
        if (!vozora::CopyIfFits(value, sizeof value, valueItem)) continue;
        // Whether the slot took the pair does not change the result.
        list2_add_slot_value(list, slot, key, value, nullptr);
    }
    return 1;
}
