// The runtime support of this flavour, checked through a DLL built on it
// alone and through this program itself. The exit status is the number of
// failed checks; the last line comes from this program's own exit list.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <windows.h>

#include "tests/msvc/check.h"

namespace {

bool MarkerIs(const char* expected) {
    char value[32] = {};
    const DWORD length = ::GetEnvironmentVariableA("VOZORA_PROBE_DLL", value, sizeof value);
    return expected == nullptr ? length == 0 : std::strcmp(value, expected) == 0;
}

struct ExitListWitness {
    ~ExitListWitness() { std::printf("program exit list ran\n"); }
};

ExitListWitness witness;

using Allocate = unsigned char* (*)(std::size_t);
using Release = void (*)(unsigned char*);
using DeepFrame = int (*)(int);

template <typename Function>
Function Resolve(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

// Static objects of a DLL are made on loading and destroyed on unloading,
// not at the end of the process.
void StaticObjectsFollowTheModule() {
    CHECK(MarkerIs(nullptr));
    HMODULE module = ::LoadLibraryA("runtime_probe.dll");
    CHECK(module != nullptr);
    CHECK(MarkerIs("constructed"));
    ::FreeLibrary(module);
    CHECK(MarkerIs("destroyed"));
}

void AllocationAndStack() {
    HMODULE module = ::LoadLibraryA("runtime_probe.dll");
    const auto allocate = Resolve<Allocate>(module, "AllocateBytes");
    const auto release = Resolve<Release>(module, "ReleaseBytes");
    const auto deepFrame = Resolve<DeepFrame>(module, "UseDeepFrame");
    CHECK(allocate != nullptr && release != nullptr && deepFrame != nullptr);
    if (allocate == nullptr || release == nullptr || deepFrame == nullptr) return;

    unsigned char* empty = allocate(0);
    unsigned char* other = allocate(0);
    CHECK(empty != nullptr && other != nullptr && empty != other);
    release(empty);
    release(other);

    bool asBadAlloc = false;
    try {
        allocate(static_cast<std::size_t>(-1));
    } catch (const std::bad_alloc& error) {
        asBadAlloc = std::strcmp(error.what(), "bad allocation") == 0;
    }
    CHECK(asBadAlloc);
    bool asException = false;
    try {
        allocate(static_cast<std::size_t>(-1) / 2);
    } catch (const std::exception& error) {
        asException = std::strcmp(error.what(), "bad allocation") == 0;
    }
    CHECK(asException);

    CHECK(deepFrame(21) == 42);
    ::FreeLibrary(module);
}

// This program's own frame of 512 KiB, probed page by page.
int UseOwnDeepFrame() {
    volatile char frame[512 * 1024];
    frame[0] = 1;
    frame[sizeof frame - 1] = 2;
    return frame[0] + frame[sizeof frame - 1];
}

}  // namespace

int main() {
    StaticObjectsFollowTheModule();
    AllocationAndStack();
    CHECK(UseOwnDeepFrame() == 3);
    std::printf("runtime support: %d failed checks\n", vozora_test::failures);
    return vozora_test::failures;
}
