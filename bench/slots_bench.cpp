// Slot lists: UpdateLists over 10,000 key and value pairs against appending
// the same pairs to the slot directly; for growth, over 1,000 to 100,000.
#include <string>
#include <vector>

#include "bench/harness.h"
#include "suite/varedev.h"
#include "vozora.h"

namespace {

constexpr int kPairs = 10000;
// Lists filled per run, so one run lasts long enough to time well.
constexpr int kListsPerRun = 10;
// A run of every size adds this many pairs in all.
constexpr int kPairsPerRun = kPairs * kListsPerRun;

struct Texts {
    std::vector<std::string> keys;
    std::vector<std::string> values;
};

Texts MakeTexts(int pairs) {
    Texts texts;
    for (int i = 0; i < pairs; ++i) {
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
bench::Contender SlotContender(const std::string& name, int pairs, Fill fill) {
    return {name, [name, pairs, fill](int) {
                int slotMark = 0;
                void* slot = &slotMark;
                std::vector<void*> lists;
                for (int i = 0; i < kPairsPerRun / pairs; ++i) lists.push_back(list2_create());
                const bench::Stopwatch watch;
                for (void* list : lists) fill(list, slot);
                const double seconds = watch.Seconds();
                for (void* list : lists) {
                    bench::Require(list2_slot_size(list, slot) == pairs, name + " did not fill the slot");
                    list2_destroy(list);
                }
                return seconds;
            }};
}

// The key and value lists of pairs pairs, and their texts; the lists are
// destroyed with this.
class PairLists {
public:
    explicit PairLists(int pairs)
        : texts_(MakeTexts(pairs)), keys_(ListOf(texts_.keys)), values_(ListOf(texts_.values)) {}
    ~PairLists() {
        list2_destroy(keys_);
        list2_destroy(values_);
    }
    PairLists(const PairLists&) = delete;
    PairLists& operator=(const PairLists&) = delete;

    int Pairs() const { return static_cast<int>(texts_.keys.size()); }

    std::vector<bench::Contender> Contenders() const {
        const int pairs = Pairs();
        void* keys = keys_;
        void* values = values_;
        const Texts* texts = &texts_;
        return {SlotContender("vozora", pairs,
                              [keys, values](void* list, void* slot) {
                                  bench::Require(CekListsLib::UpdateLists(list, slot, keys, values) == 1,
                                                 "UpdateLists refused");
                              }),
                SlotContender("floor", pairs, [texts, pairs](void* list, void* slot) {
                    for (int i = 0; i < pairs; ++i) {
                        list2_add_slot_value(list, slot, texts->keys[i].c_str(), texts->values[i].c_str(), nullptr);
                    }
                })};
    }

private:
    Texts texts_;
    void* keys_;
    void* values_;
};

}  // namespace

// Usage: bench_slots [growth]
int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "growth") {
        // The size is the pairs of one list, and a run adds kPairsPerRun pairs at every size.
        const PairLists small(1000), middle(10000), large(100000);
        std::vector<bench::Step> steps;
        for (const PairLists* lists : {&small, &middle, &large}) {
            steps.push_back({lists->Pairs(), kPairsPerRun, 12, lists->Contenders()});
        }
        bench::CompareGrowth("slots", steps);
        return 0;
    }
    const PairLists lists(kPairs);
    bench::Compare("slots", lists.Contenders(), 12);
    return 0;
}
