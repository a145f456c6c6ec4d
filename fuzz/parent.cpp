// GetParentDir with every capacity from 0 to 300, into a buffer with guard
// bytes on both sides, against a model of the whole buffer: nothing is
// written outside the capacity, what is written is terminated and is the
// parent (cut to the capacity), and the result is the length of what was
// written; a parent that must be cut loses a two-byte character whole, in
// the code page the input chooses.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "src/files/parent_path.h"
#include "tests/support/code_pages.h"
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
unsigned long ModelParent(const std::string& path, unsigned long capacity, const vozora::LeadBytes& lead,
                          std::vector<unsigned char>& block) {
    std::fill(block.begin(), block.end(), kUnwritten);
    if (path.empty() || capacity == 0 || path.size() > kLongestPath) return kNoParent;
    // The characters of the path, each with the byte it begins at.
    std::vector<std::string> characters;
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < path.size();) {
        const std::size_t bytes = lead.IsLead(path[i]) && i + 1 < path.size() ? 2 : 1;
        characters.push_back(path.substr(i, bytes));
        starts.push_back(i);
        i += bytes;
    }
    while (!characters.empty() && characters.back() == "\\") characters.pop_back();
    std::size_t last = characters.size();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == "\\") last = i;
    }
    if (last == characters.size()) return 0;
    const std::size_t parent = starts[last];
    const std::size_t room = capacity - 1;
    std::size_t length = parent;
    if (parent > room) {
        length = 0;
        for (std::size_t i = 0; i < last && starts[i] + characters[i].size() <= room; ++i)
            length = starts[i] + characters[i].size();
    }
    unsigned char* buffer = block.data() + kGuard;
    std::memcpy(buffer, path.data(), length);
    std::fill(buffer + length, buffer + room, '\0');
    buffer[length] = '\0';
    return static_cast<unsigned long>(std::min(parent, room));
}

// Both blocks hold kGuard bytes, the largest capacity and kGuard bytes more;
// the buffer starts after the first guard. Equal blocks mean nothing was
// written outside the capacity, and what was written is terminated and is
// the parent whose length is the result.
void CheckCapacity(const std::string& path, const char* pathText, unsigned long capacity, const vozora::LeadBytes& lead,
                   std::vector<unsigned char>& block, std::vector<unsigned char>& expected) {
    std::fill(block.begin(), block.end(), kUnwritten);
    char* buffer = reinterpret_cast<char*>(block.data() + kGuard);
    // Natively the process has no ANSI code page of two-byte characters.
    const unsigned long result = lead.Any() ? vozora::ParentDir(pathText, buffer, capacity, lead)
                                            : CekFileLib::GetParentDir(pathText, buffer, capacity);
    Check(result == ModelParent(path, capacity, lead, expected));
    Check(block == expected);
}

}  // namespace

// The input, up to its first NUL, is the path; the byte after that NUL, if
// any, chooses the code page.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const void* nul = std::memchr(bytes, '\0', size);
    const std::string path(bytes, nul != nullptr ? static_cast<const char*>(nul) - bytes : size);
    // An exact-size heap copy, so that reading past the terminator is caught.
    std::unique_ptr<char[]> pathText(new char[path.size() + 1]);
    std::memcpy(pathText.get(), path.c_str(), path.size() + 1);

    const std::size_t chooser = path.size() + 1 < size ? data[path.size() + 1] : 0;
    const vozora::LeadBytes lead = vozora_test::kCodePages[chooser % std::size(vozora_test::kCodePages)].lead();
    std::vector<unsigned char> block(kGuard + kLargestCapacity + kGuard);
    std::vector<unsigned char> expected(block.size());
    for (unsigned long capacity = 0; capacity <= kLargestCapacity; ++capacity) {
        CheckCapacity(path, pathText.get(), capacity, lead, block, expected);
    }
    Check(vozora::ParentDir(pathText.get(), nullptr, kLargestCapacity, lead) == kNoParent);
    Check(path == pathText.get());
    return 0;
}
