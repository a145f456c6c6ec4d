// Slot lists: UpdateLists over 10,000 key and value pairs against appending
// the same pairs to the slot directly.
#include <string>
#include <vector>

#include "bench/harness.h"
#include "suite/varedev.h"
#include "vozora.h"

namespace {

constexpr int kPairs = 10000;
// Lists filled per run, so one run lasts long enough to time well.
constexpr int kListsPerRun = 10;

struct Texts {
    std::vector<std::string> keys;
    std::vector<std::string> values;
};

Texts MakeTexts() {
    Texts texts;
    for (int i = 0; i < kPairs; ++i) {
        texts.keys.push_back("STREAM-" + std::to_string(i) + ".TEMPERATURE");
        texts.values.push_back(std::to_string(273.15 + i * 0.25) + " K");
    }
    return texts;
}

void* ListOf(const std::vector<std::string>& items) {
    void* list = list2_create();
    for (const std::string& item : items) list2_append(list, item.c_str());
    return list;
}

// Fresh lists are made before the timing and checked and destroyed after it.
template <typename Fill>
bench::Contender SlotContender(const std::string& name, Fill fill) {
    return {name, [name, fill](int) {
                int slotMark = 0;
                void* slot = &slotMark;
                std::vector<void*> lists;
                for (int i = 0; i < kListsPerRun; ++i) lists.push_back(list2_create());
                const bench::Stopwatch watch;
                for (void* list : lists) fill(list, slot);
                const double seconds = watch.Seconds();
                for (void* list : lists) {
                    bench::Require(list2_slot_size(list, slot) == kPairs, name + " did not fill the slot");
                    list2_destroy(list);
                }
                return seconds;
            }};
}

}  // namespace

int main() {
    const Texts texts = MakeTexts();
    void* keys = ListOf(texts.keys);
    void* values = ListOf(texts.values);
    bench::Compare("slots",
                   {SlotContender("vozora",
                                  [keys, values](void* list, void* slot) {
                                      bench::Require(CekListsLib::UpdateLists(list, slot, keys, values) == 1,
                                                     "UpdateLists refused");
                                  }),
                    SlotContender("floor",
                                  [&texts](void* list, void* slot) {
                                      for (int i = 0; i < kPairs; ++i) {
                                          list2_add_slot_value(list, slot, texts.keys[i].c_str(),
                                                               texts.values[i].c_str(), nullptr);
                                      }
                                  })},
                   11);
    list2_destroy(keys);
    list2_destroy(values);
    return 0;
}
