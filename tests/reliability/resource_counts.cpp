/*
 * Takes a snapshot of what the current process holds by asking the system for each measure in
 * turn, and formats it as one line of text. The handle count takes two steps: the size of the
 * handle table is read from the system's process list, then each possible handle value is probed.
 * A failed query of the process list, memory counters or modules throws, so it cannot pass for a
 * count of zero.
 */
#include "tests/reliability/resource_counts.h"

#include "platform/windows_support.h"

#include <winternl.h>
#include <psapi.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace vozora_test {

namespace {

constexpr ULONG kSystemProcessInformation = 5;
// Negative as a signed NTSTATUS, so it has to be tested before the general check for failure.
constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004);

// The HandleCount of this process's entry in the system's process list.
unsigned long HandleTableSize() {
    using Query = NTSTATUS(NTAPI*)(ULONG, PVOID, ULONG, PULONG);
    const auto query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    if (query == nullptr) throw std::runtime_error("NtQuerySystemInformation not found");
    std::vector<unsigned char> list(1 << 16);
    for (;;) {
        ULONG needed = 0;
        const NTSTATUS status = query(kSystemProcessInformation, list.data(), static_cast<ULONG>(list.size()), &needed);
        if (status == kInfoLengthMismatch) {
            // The list can grow between calls, so the buffer is doubled from 64 KiB until a query
            // fits, and each try reads the list afresh.
            list.resize(list.size() * 2);
            continue;
        }
        if (status < 0) throw std::runtime_error("the process list cannot be read");
        break;
    }
    const ULONG_PTR self = ::GetCurrentProcessId();
    for (std::size_t offset = 0;;) {
        // Entries need not be aligned (the checked build trapped on one under
        // Wine): each is copied out before it is read.
        SYSTEM_PROCESS_INFORMATION entry;
        std::memcpy(&entry, list.data() + offset, sizeof entry);
        if (reinterpret_cast<ULONG_PTR>(entry.UniqueProcessId) == self) return entry.HandleCount;
        if (entry.NextEntryOffset == 0) break;
        // The offset is relative to the current entry, not to the start of the list.
        offset += entry.NextEntryOffset;
    }
    throw std::runtime_error("this process is not in the process list");
}

unsigned long OpenHandles() {
    // Handle values are multiples of 4 from 4 up; a table of n slots holds
    // none beyond 4 * n, the margin covers a table that grew meanwhile.
    const ULONG_PTR last = 4 * (static_cast<ULONG_PTR>(HandleTableSize()) + 64);
    unsigned long open = 0;
    for (ULONG_PTR value = 4; value <= last; value += 4) {
        DWORD flags = 0;
        // The call fails for a value that is not an open handle, so only successes count.
        if (::GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++open;
    }
    return open;
}

unsigned long long HeapBytesInUse() {
    // The 16 spare places are for heaps created between the two calls.
    std::vector<HANDLE> heaps(::GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    unsigned long long busy = 0;
    for (HANDLE heap : heaps) {
        // The lock keeps other threads from changing the heap during the walk. A heap that cannot
        // be locked adds nothing.
        if (!::HeapLock(heap)) continue;
        // A zeroed entry tells HeapWalk to start at the beginning of the heap.
        PROCESS_HEAP_ENTRY entry{};
        while (::HeapWalk(heap, &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) busy += entry.cbData;
        }
        ::HeapUnlock(heap);
    }
    return busy;
}

unsigned long long PrivateBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!::K32GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters))
        throw std::runtime_error("memory counters unavailable");
    return counters.PagefileUsage;
}

unsigned long LoadedModules() {
    DWORD needed = 0;
    HMODULE first = nullptr;
    // There is room for one module only, but needed receives the size of the full list. With
    // 8-byte handles, 320 bytes mean 40 modules.
    if (!::K32EnumProcessModules(::GetCurrentProcess(), &first, sizeof first, &needed))
        throw std::runtime_error("modules cannot be listed");
    return needed / sizeof(HMODULE);
}

}  // namespace

ResourceCounts MeasureResources() {
    ResourceCounts counts;
    counts.handles = OpenHandles();
    // The process list buffer used for the handle count is freed by now, so it is not counted as
    // heap in use.
    counts.heapBytes = HeapBytesInUse();
    counts.privateBytes = PrivateBytes();
    counts.modules = LoadedModules();
    return counts;
}

std::string Describe(const ResourceCounts& counts) {
    char text[160];
    std::snprintf(text, sizeof text, "%lu handles, %llu heap bytes, %llu private bytes, %lu modules", counts.handles,
                  counts.heapBytes, counts.privateBytes, counts.modules);
    return text;
}

}  // namespace vozora_test
