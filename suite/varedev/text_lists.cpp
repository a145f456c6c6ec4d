// Lists of texts, each with slots of ordered key/value pairs.
#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "suite/varedev.h"

namespace {

// Marks a live list, so a pointer that is not one of ours is refused
// rather than written through.
constexpr std::uint32_t kListSignature = 0x4C495354;

struct Slot {
    void* id;
    std::vector<std::pair<std::string, std::string>> pairs;
};

struct TextList {
    std::uint32_t signature = kListSignature;
    std::vector<std::string> items;
    std::vector<Slot> slots;
};

TextList* AsList(void* list) {
    TextList* candidate = static_cast<TextList*>(list);
    return candidate != nullptr && candidate->signature == kListSignature ? candidate : nullptr;
}

Slot* FindSlot(TextList& list, void* id) {
    for (Slot& slot : list.slots) {
        if (slot.id == id) return &slot;
    }
    return nullptr;
}

}  // namespace

void* list2_create(void) { return new (std::nothrow) TextList; }

void list2_destroy(void* list) {
    TextList* target = AsList(list);
    if (target == nullptr) return;
    target->signature = 0;
    delete target;
}

int list2_append(void* list, const char* text) {
    TextList* target = AsList(list);
    if (target == nullptr || text == nullptr) return -1;
    try {
        target->items.emplace_back(text);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return static_cast<int>(target->items.size());
}

int list2_length(void* list) {
    const TextList* target = AsList(list);
    return target != nullptr ? static_cast<int>(target->items.size()) : 0;
}

const char* list2_get_item(void* list, int position, void**) {
    const TextList* target = AsList(list);
    if (target == nullptr || position < 0 || static_cast<std::size_t>(position) >= target->items.size()) {
        return nullptr;
    }
    return target->items[static_cast<std::size_t>(position)].c_str();
}

int list2_add_slot_value(void* list, void* slot, const char* key, const char* value, void* reserved) {
    TextList* target = AsList(list);
    if (target == nullptr || slot == nullptr || key == nullptr || value == nullptr || reserved != nullptr) {
        return 0;
    }
    try {
        Slot* found = FindSlot(*target, slot);
        if (found == nullptr) {
            target->slots.push_back(Slot{slot, {}});
            found = &target->slots.back();
        }
        found->pairs.emplace_back(key, value);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

int list2_slot_size(void* list, void* slot) {
    TextList* target = AsList(list);
    if (target == nullptr || slot == nullptr) return 0;
    const Slot* found = FindSlot(*target, slot);
    return found != nullptr ? static_cast<int>(found->pairs.size()) : 0;
}

int list2_slot_pair(void* list, void* slot, int index, const char** key, const char** value) {
    TextList* target = AsList(list);
    if (target == nullptr || slot == nullptr || key == nullptr || value == nullptr || index < 0) return 0;
    const Slot* found = FindSlot(*target, slot);
    if (found == nullptr || static_cast<std::size_t>(index) >= found->pairs.size()) return 0;
    *key = found->pairs[static_cast<std::size_t>(index)].first.c_str();
    *value = found->pairs[static_cast<std::size_t>(index)].second.c_str();
    return 1;
}
