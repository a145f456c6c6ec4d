// One-level tree copy through the suite's utility and list libraries.
#include <cstring>

#include "src/common/path_join.h"
#include "src/common/path_limits.h"
#include "src/common/text.h"
#include "suite/varedev.h"
#include "suite/zavo32.h"
#include "vozora.h"

namespace {
constexpr int kSubfolderListCapacity = 2048;
}  // namespace

int CekFileLib::CopyTree(const char* source, const char* destination) {
    if (source == nullptr || *source == '\0' || destination == nullptr || *destination == '\0') return 0;
    if (vozora::BoundedLength(source, vozora::kSuitePathCapacity - 1) >= vozora::kSuitePathCapacity ||
        vozora::BoundedLength(destination, vozora::kSuitePathCapacity - 1) >= vozora::kSuitePathCapacity)
        return 0;
    if (dir_exists(source) == 0) return 0;
    dir_make_dir(destination);
    dir_copy_dir(source, destination);
    // Zero-filled, so a list the operation leaves alone reads as empty.
    char list[kSubfolderListCapacity] = {};
    char pattern[vozora::kSuitePathCapacity];
    if (vozora::JoinPath(pattern, sizeof pattern, source, "\\", "*.*"))
        dir_get_subdirlist_s(pattern, list, kSubfolderListCapacity);
    char name[vozora::kSuitePathCapacity];
    while (list[0] != '\0' && list_pop_first(list, name) != 0) {
        char sourceSub[vozora::kSuitePathCapacity];
        char destinationSub[vozora::kSuitePathCapacity];
        // A subfolder whose paths do not fit is passed over, never cut.
        if (!vozora::JoinPath(sourceSub, sizeof sourceSub, source, "\\", name) ||
            !vozora::JoinPath(destinationSub, sizeof destinationSub, destination, "\\", name))
            continue;
        if (dir_make_dir(destinationSub) != 0) dir_copy_dir(sourceSub, destinationSub);
    }
    return 1;
}
