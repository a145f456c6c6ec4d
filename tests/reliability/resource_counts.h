// What this process holds, measured so that a leak shows: open handles,
// heap bytes in use, private bytes and loaded modules.
#ifndef VOZORA_TESTS_RELIABILITY_RESOURCE_COUNTS_H
#define VOZORA_TESTS_RELIABILITY_RESOURCE_COUNTS_H

#include <string>

namespace vozora_test {

struct ResourceCounts {
    // Open kernel handles. Wine's GetProcessHandleCount answers 0 and the
    // process entry's HandleCount is the size of its handle table, so every
    // slot of that table is asked whether it holds a handle.
    unsigned long handles = 0;
    // Bytes in busy blocks of every heap of the process (HeapWalk).
    unsigned long long heapBytes = 0;
    // Private committed bytes (PagefileUsage; Wine leaves PrivateUsage 0).
    unsigned long long privateBytes = 0;
    // Modules loaded in the process.
    unsigned long modules = 0;
};

ResourceCounts MeasureResources();

std::string Describe(const ResourceCounts& counts);

}  // namespace vozora_test

#endif  // VOZORA_TESTS_RELIABILITY_RESOURCE_COUNTS_H
