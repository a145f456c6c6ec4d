// Caller buffers of any capacity with guard bytes before and after them,
// every byte starting as a known fill, so untouched outputs and writes
// outside the capacity both show.
#ifndef VOZORA_TESTS_RELIABILITY_GUARDED_BUFFERS_H
#define VOZORA_TESTS_RELIABILITY_GUARDED_BUFFERS_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace reliability_test {

class GuardedBuffers {
public:
    static constexpr std::size_t kGuard = 64;
    static constexpr char kFill = '\x5A';
    static constexpr char kGuardFill = '\xA5';

    // A new buffer of capacity bytes, all kFill, between two guards.
    char* Make(std::size_t capacity);

    // Buffers whose guard bytes changed.
    std::size_t Violations() const;
    bool Untouched(const char* buffer) const;
    // The text written into buffer, or a marker when no terminator lies
    // within its capacity.
    std::string Text(const char* buffer) const;

private:
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t capacity;
        char* body() const { return bytes.get() + kGuard; }
    };
    const Block& Find(const char* buffer) const;

    std::vector<Block> blocks_;
};

}  // namespace reliability_test

#endif  // VOZORA_TESTS_RELIABILITY_GUARDED_BUFFERS_H
