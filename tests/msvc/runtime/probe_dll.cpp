// A DLL of this flavour on the runtime support alone. Its exports show by
// effect what that support does: a static object constructed on loading
// and destroyed on unloading, std::bad_alloc from a failed allocation, and a
// frame far larger than a page.
#include <cstddef>
#include <windows.h>

namespace {

// Announces its life in the process environment, which outlives the DLL.
struct LifeMarker {
    LifeMarker() { ::SetEnvironmentVariableA("VOZORA_PROBE_DLL", "constructed"); }
    ~LifeMarker() { ::SetEnvironmentVariableA("VOZORA_PROBE_DLL", "destroyed"); }
};

LifeMarker marker;

}  // namespace

// An array of size bytes from this module's operator new[]; release it with ReleaseBytes.
extern "C" __declspec(dllexport) unsigned char* AllocateBytes(std::size_t size) { return new unsigned char[size]; }

// Releases an array from AllocateBytes.
extern "C" __declspec(dllexport) void ReleaseBytes(unsigned char* bytes) { delete[] bytes; }

// Writes both ends of a 256 KiB frame and reads them back: seed * 2.
extern "C" __declspec(dllexport) int UseDeepFrame(int seed) {
    volatile char frame[256 * 1024];
    frame[0] = static_cast<char>(seed);
    frame[sizeof frame - 1] = static_cast<char>(seed);
    return frame[0] + frame[sizeof frame - 1];
}
