// GetParentDir with every capacity from 0 to 300, into a buffer with guard
// bytes on both sides, against a model of the whole buffer: nothing is
// written outside the capacity, what is written is terminated and is the
// parent (cut to the capacity), and the result is the length of what was
// written.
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
// A longer path is refused like a null one rather than cut.
constexpr std::size_t kLongestPath = 259;
constexpr std::size_t kGuard = 16;
constexpr unsigned char kUnwritten = 0xA5;

// What the rule gives, into a block laid out as the buffer's: kNoParent
// for unusable input and 0 without a backslash once trailing ones are gone,
// both writing nothing; else the text before the last backslash, cut to
// capacity - 1 characters, NUL-filled up to the last byte of that room and
// always followed by a NUL.
unsigned long ModelParent(const std::string& path, unsigned long capacity, std::vector<unsigned char>& block) {
    std::fill(block.begin(), block.end(), kUnwritten);
    if (path.empty() || capacity == 0 || path.size() > kLongestPath) return kNoParent;
    std::string rest = path;
    while (!rest.empty() && rest.back() == '\\') rest.pop_back();
    const std::size_t last = rest.rfind('\\');
    if (last == std::string::npos) return 0;
    const std::size_t length = std::min<std::size_t>(last, capacity - 1);
    unsigned char* buffer = block.data() + kGuard;
    std::memcpy(buffer, rest.data(), length);
    std::fill(buffer + length, buffer + capacity - 1, '\0');
    buffer[length] = '\0';
    return static_cast<unsigned long>(length);
}

// Both blocks hold kGuard bytes, the largest capacity and kGuard bytes more;
// the buffer starts after the first guard. Equal blocks mean nothing was
// written outside the capacity, and what was written is terminated and is
// the parent whose length is the result.
void CheckCapacity(const std::string& path, const char* pathText, unsigned long capacity,
                   std::vector<unsigned char>& block, std::vector<unsigned char>& expected) {
    std::fill(block.begin(), block.end(), kUnwritten);
    const unsigned long result =
        CekFileLib::GetParentDir(pathText, reinterpret_cast<char*>(block.data() + kGuard), capacity);
    Check(result == ModelParent(path, capacity, expected));
    Check(block == expected);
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

    std::vector<unsigned char> block(kGuard + kLargestCapacity + kGuard);
    std::vector<unsigned char> expected(block.size());
    for (unsigned long capacity = 0; capacity <= kLargestCapacity; ++capacity) {
        CheckCapacity(path, pathText.get(), capacity, block, expected);
    }
    Check(CekFileLib::GetParentDir(pathText.get(), nullptr, kLargestCapacity) == kNoParent);
    Check(path == pathText.get());
    return 0;
}
