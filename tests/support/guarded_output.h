// A caller's 512-byte output buffer with guard bytes after it; every byte
// starts as kFill, so untouched outputs and writes past the end both show.
#ifndef VOZORA_TESTS_GUARDED_OUTPUT_H
#define VOZORA_TESTS_GUARDED_OUTPUT_H

#include <cstddef>
#include <cstring>
#include <string>

namespace vozora_test {

class GuardedOutput {
public:
    static constexpr std::size_t kCapacity = 512;
    static constexpr char kFill = '\x5A';

    GuardedOutput() { std::memset(bytes_, kFill, sizeof bytes_); }

    char* get() { return bytes_; }

    // The text written, or a marker when no terminator lies within the capacity.
    std::string Text() const {
        const void* end = std::memchr(bytes_, '\0', kCapacity);
        if (end == nullptr) return "<unterminated>";
        return std::string(bytes_, static_cast<const char*>(end) - bytes_);
    }

    bool Untouched() const { return AllFill(0); }
    bool GuardIntact() const { return AllFill(kCapacity); }

private:
    bool AllFill(std::size_t from) const {
        for (std::size_t i = from; i < sizeof bytes_; ++i) {
            if (bytes_[i] != kFill) return false;
        }
        return true;
    }

    char bytes_[kCapacity + 16];
};

}  // namespace vozora_test

#endif  // VOZORA_TESTS_GUARDED_OUTPUT_H
