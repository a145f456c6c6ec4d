// GetParentDir with every capacity from 0 to 300, into a buffer with guard
// bytes on both sides: nothing is written outside the capacity, what is
// written is terminated and is the parent (cut to the capacity), and the
// result is the length of what was written.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "vozora.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

constexpr unsigned long kNoParent = 0xFFFFFFFFul;
constexpr unsigned long kLargestCapacity = 300;
constexpr std::size_t kLongestPath = 259;
constexpr std::size_t kGuard = 16;
constexpr unsigned char kUnwritten = 0xA5;

// The parent as the rule gives it: kNoParent for unusable input, 0 without
// a backslash once trailing ones are gone, else the text before the last.
struct Parent {
    unsigned long result;
    bool writes;
    std::string text;
};

Parent ModelParent(const std::string& path, unsigned long capacity) {
    if (path.empty() || capacity == 0 || path.size() > kLongestPath) return {kNoParent, false, {}};
    std::string rest = path;
    while (!rest.empty() && rest.back() == '\\') rest.pop_back();
    const std::size_t last = rest.rfind('\\');
    if (last == std::string::npos) return {0, false, {}};
    const std::string parent = rest.substr(0, std::min<std::size_t>(last, capacity - 1));
    return {static_cast<unsigned long>(parent.size()), true, parent};
}

void CheckCapacity(const std::string& path, const char* pathText, unsigned long capacity) {
    std::vector<unsigned char> block(kGuard + capacity + kGuard, kUnwritten);
    char* buffer = reinterpret_cast<char*>(block.data() + kGuard);
    const unsigned long result = CekFileLib::GetParentDir(pathText, buffer, capacity);
    const Parent expected = ModelParent(path, capacity);
    Check(result == expected.result);
    for (std::size_t i = 0; i < kGuard; ++i) {
        Check(block[i] == kUnwritten);
        Check(block[kGuard + capacity + i] == kUnwritten);
    }
    if (!expected.writes) {
        for (unsigned long i = 0; i < capacity; ++i) Check(block[kGuard + i] == kUnwritten);
        return;
    }
    // Terminated within the capacity, and the text before the NUL is the
    // parent whose length is the result.
    const void* nul = std::memchr(buffer, '\0', capacity);
    Check(nul != nullptr);
    Check(std::string(buffer) == expected.text);
    Check(result == std::strlen(buffer));
    // Like a bounded copy: NULs up to the last byte of the room, which is
    // capacity - 1 characters.
    for (unsigned long i = result; i + 1 < capacity; ++i) Check(buffer[i] == '\0');
}

}  // namespace

// The input, up to its first NUL, is the path.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const void* nul = std::memchr(bytes, '\0', size);
    const std::string path(bytes, nul != nullptr ? static_cast<const char*>(nul) - bytes : size);
    // An exact-size heap copy, so that reading past the terminator is caught.
    std::unique_ptr<char[]> pathText(new char[path.size() + 1]);
    std::memcpy(pathText.get(), path.c_str(), path.size() + 1);

    for (unsigned long capacity = 0; capacity <= kLargestCapacity; ++capacity) {
        CheckCapacity(path, pathText.get(), capacity);
    }
    Check(CekFileLib::GetParentDir(pathText.get(), nullptr, kLargestCapacity) == kNoParent);
    Check(path == pathText.get());
    return 0;
}
