// The calls that acquire resources, repeated many thousands of times, leave
// the process holding what it held before.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/windows_support.h"
#include "tests/reliability/resource_counts.h"
#include "tests/reliability/workload.h"
#include "tests/support/helper_processes.h"
#include "vozora.h"

namespace {

using vozora_test::Describe;
using vozora_test::MeasureResources;
using vozora_test::ResourceCounts;

// The measures must move when something is left behind, or a clean run
// would prove nothing.
TEST(Leaks, MeasuresMoveWhenSomethingIsLeftBehind) {
    // Asked before anything is loaded: if the library is already in the process, loading it again
    // only raises its reference count and the module count does not move.
    const bool statusLibraryLoaded = ::GetModuleHandleA("psapi.dll") != nullptr;
    const ResourceCounts before = MeasureResources();
    HANDLE events[3];
    for (HANDLE& event : events) event = ::CreateEventA(nullptr, FALSE, FALSE, nullptr);
    char* copy = CekStringLib::Duplicate(std::string(65536, 'x').c_str());
    HMODULE library = ::LoadLibraryExA("psapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const ResourceCounts leaking = MeasureResources();
    for (HANDLE event : events) ::CloseHandle(event);
    CekStringLib::Free(copy);
    ::FreeLibrary(library);
    const ResourceCounts after = MeasureResources();
    std::printf(
        "measures: before %s\n          holding 3 events, a 64 KiB copy and a library: %s\n"
        "          released: %s\n",
        Describe(before).c_str(), Describe(leaking).c_str(), Describe(after).c_str());

    EXPECT_EQ(leaking.handles, before.handles + 3);
    // The copy needs 65536 characters and a terminator, 65537 bytes. This is a lower bound because
    // other allocations may be counted as well.
    EXPECT_GE(leaking.heapBytes, before.heapBytes + 65537);
    if (!statusLibraryLoaded) {
        EXPECT_EQ(leaking.modules, before.modules + 1);
    }
    EXPECT_EQ(after.handles, before.handles);
    // Leaves room for small lasting allocations, but not for the copy still being held.
    EXPECT_LT(after.heapBytes, before.heapBytes + 65536);
    EXPECT_EQ(after.modules, before.modules);
}

constexpr int kRounds = 400;
constexpr int kLaunches = 20;

TEST(Leaks, RepeatedCallsLeaveNothingBehind) {
    const vozora_test::Workload workload;
    const std::string scratch = workload.MakeScratch("leaks");
    std::vector<const vozora_test::Operation*> acquiring;
    for (const vozora_test::Operation& operation : workload.operations()) {
        if (operation.acquires) acquiring.push_back(&operation);
    }
    const auto round = [&] {
        for (const vozora_test::Operation* operation : acquiring) operation->run(scratch);
    };
    // Warm up first: the runtime and the system set some things up once.
    for (int i = 0; i < 3; ++i) round();
    const std::string helper = vozora_test::HelperPath();
    CekAppUtils::LaunchProcessWait(helper.c_str(), "--exit 0");

    const auto started = std::chrono::steady_clock::now();
    const ResourceCounts before = MeasureResources();
    long calls = 0;
    for (int i = 0; i < kRounds; ++i) {
        round();
        calls += static_cast<long>(acquiring.size());
    }
    for (int i = 0; i < kLaunches; ++i) {
        EXPECT_NE(CekAppUtils::LaunchProcessWait(helper.c_str(), "--exit 0"), 0);
        vozora_test::OwnedProcess child(CekAppUtils::LaunchProcess(helper.c_str(), "--exit 0"), helper);
        child.Wait(10000);
        calls += 2;
    }
    const ResourceCounts after = MeasureResources();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "leaks: %ld calls (%d rounds of %zu acquiring calls, %d of each launch) in %.1f s\n"
        "       before: %s\n       after:  %s\n",
        calls, kRounds, acquiring.size(), kLaunches, seconds, Describe(before).c_str(), Describe(after).c_str());

    EXPECT_EQ(after.handles, before.handles);
    EXPECT_EQ(after.modules, before.modules);
    // A call that kept even one byte would add a byte per call.
    EXPECT_LT(after.heapBytes, before.heapBytes + static_cast<unsigned long long>(calls));
    EXPECT_LT(after.privateBytes, before.privateBytes + (1ull << 20));
}

}  // namespace
