// Caller buffers with guard bytes before and after them, every byte starting
// as a known fill, so untouched outputs and writes outside the capacity both
// show; and inputs that end where reading must stop, so a read past them
// faults.
#ifndef VOZORA_TESTS_SUPPORT_GUARDED_BUFFERS_H
#define VOZORA_TESTS_SUPPORT_GUARDED_BUFFERS_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace vozora_test {

// One caller buffer of capacity bytes (512 unless told, what the library's
// path results need) between two guards.
class GuardedBuffer {
public:
    static constexpr std::size_t kGuard = 64;
    static constexpr char kFill = '\x5A';
    static constexpr char kGuardFill = '\xA5';

    explicit GuardedBuffer(std::size_t capacity = 512);
    GuardedBuffer(const GuardedBuffer&) = delete;
    GuardedBuffer& operator=(const GuardedBuffer&) = delete;

    char* get() { return bytes_.get() + kGuard; }
    const char* get() const { return bytes_.get() + kGuard; }
    std::size_t capacity() const { return capacity_; }

    // The text written, or a marker when no terminator lies within the capacity.
    std::string Text() const;
    // No byte of the buffer was written.
    bool Untouched() const;
    // No byte of either guard was written.
    bool GuardIntact() const;

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t capacity_;
};

// Any number of guarded buffers, found again by the pointer handed out.
class GuardedBuffers {
public:
    // A new buffer of capacity bytes, all GuardedBuffer::kFill, between two guards.
    char* Make(std::size_t capacity);

    // Buffers whose guard bytes changed.
    std::size_t Violations() const;
    bool Untouched(const char* buffer) const;
    std::string Text(const char* buffer) const;

private:
    const GuardedBuffer& Find(const char* buffer) const;

    std::vector<std::unique_ptr<GuardedBuffer>> buffers_;
};

// One guarded buffer of 1024 bytes that holds a call's input text at a byte
// offset, for calls given one buffer, or overlapping ones, for input and
// output as callers pass them.
class SharedBuffer {
public:
    static constexpr std::size_t kCapacity = 1024;

    SharedBuffer(const std::string& text, std::size_t inputAt);

    const char* input() const { return buffer_.get() + inputAt_; }
    char* at(std::size_t offset) { return buffer_.get() + offset; }
    // The text that starts at offset.
    std::string TextAt(std::size_t offset) const;
    // No byte changed since the text was put in.
    bool AsItWas() const;
    bool GuardIntact() const { return buffer_.GuardIntact(); }

private:
    GuardedBuffer buffer_{kCapacity};
    std::size_t inputAt_;
    std::string before_;
};

// A copy of bytes (no terminator added) whose last byte is the last one
// readable: under Windows the page after it cannot be read at all, natively
// it is a block of exactly that size, which AddressSanitizer watches.
class FencedBytes {
public:
    explicit FencedBytes(const std::string& bytes);
    ~FencedBytes();
    FencedBytes(const FencedBytes&) = delete;
    FencedBytes& operator=(const FencedBytes&) = delete;

    const char* get() const { return first_; }

private:
    char* block_ = nullptr;
    const char* first_ = nullptr;
};

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_GUARDED_BUFFERS_H
