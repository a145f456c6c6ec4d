#include "tests/support/guarded_buffers.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#ifdef _WIN32
#include "platform/windows_support.h"
#endif

namespace vozora_test {

// For a capacity of 512 this allocates 640 bytes, with the caller's part starting at offset 64.
// The new bytes start out indeterminate, so the three fills together must cover them all.
GuardedBuffer::GuardedBuffer(std::size_t capacity) : bytes_(new char[capacity + 2 * kGuard]), capacity_(capacity) {
    std::memset(bytes_.get(), kGuardFill, kGuard);
    std::memset(get(), kFill, capacity_);
    std::memset(get() + capacity_, kGuardFill, kGuard);
}

std::string GuardedBuffer::Text() const {
    // The search stops at the capacity, so a missing terminator never leads it into the rear
    // guard.
    const void* end = std::memchr(get(), '\0', capacity_);
    if (end == nullptr) return "<unterminated>";
    return std::string(get(), static_cast<const char*>(end));
}

bool GuardedBuffer::Untouched() const {
    return std::all_of(get(), get() + capacity_, [](char c) { return c == kFill; });
}

bool GuardedBuffer::GuardIntact() const {
    const auto guarded = [](const char* from) {
        return std::all_of(from, from + kGuard, [](char c) { return c == kGuardFill; });
    };
    return guarded(bytes_.get()) && guarded(get() + capacity_);
}

char* GuardedBuffers::Make(std::size_t capacity) {
    // Each buffer is held by pointer, so addresses already handed out stay valid when the vector
    // grows.
    buffers_.push_back(std::make_unique<GuardedBuffer>(capacity));
    return buffers_.back()->get();
}

std::size_t GuardedBuffers::Violations() const {
    return static_cast<std::size_t>(
        std::count_if(buffers_.begin(), buffers_.end(), [](const auto& buffer) { return !buffer->GuardIntact(); }));
}

bool GuardedBuffers::Untouched(const char* buffer) const { return Find(buffer).Untouched(); }

std::string GuardedBuffers::Text(const char* buffer) const { return Find(buffer).Text(); }

const GuardedBuffer& GuardedBuffers::Find(const char* buffer) const {
    for (const auto& candidate : buffers_) {
        if (candidate->get() == buffer) return *candidate;
    }
    // Only the exact pointer that Make returned matches; one into the middle of a buffer ends
    // here.
    throw std::logic_error("not a guarded buffer");
}

SharedBuffer::SharedBuffer(const std::string& text, std::size_t inputAt) : inputAt_(inputAt) {
    if (inputAt > kCapacity || text.size() >= kCapacity - inputAt)
        throw std::logic_error("the text does not fit the shared buffer");
    std::memcpy(buffer_.get() + inputAt, text.c_str(), text.size() + 1);
    before_.assign(buffer_.get(), kCapacity);
}

std::string SharedBuffer::TextAt(std::size_t offset) const {
    const char* from = buffer_.get() + offset;
    const void* end = std::memchr(from, '\0', kCapacity - offset);
    if (end == nullptr) return "<unterminated>";
    return std::string(from, static_cast<const char*>(end));
}

bool SharedBuffer::AsItWas() const { return std::string(buffer_.get(), kCapacity) == before_; }

#ifdef _WIN32
FencedBytes::FencedBytes(const std::string& bytes) {
    SYSTEM_INFO system;
    ::GetSystemInfo(&system);
    const std::size_t page = system.dwPageSize;
    const std::size_t readable = (bytes.size() + page - 1) / page * page + (bytes.empty() ? page : 0);
    block_ = static_cast<char*>(::VirtualAlloc(nullptr, readable + page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD previous = 0;
    if (block_ == nullptr || !::VirtualProtect(block_ + readable, page, PAGE_NOACCESS, &previous))
        throw std::runtime_error("cannot fence a block");
    char* first = block_ + readable - bytes.size();
    std::memcpy(first, bytes.data(), bytes.size());
    first_ = first;
}

FencedBytes::~FencedBytes() { ::VirtualFree(block_, 0, MEM_RELEASE); }
#else
FencedBytes::FencedBytes(const std::string& bytes) : block_(new char[bytes.size() == 0 ? 1 : bytes.size()]) {
    std::memcpy(block_, bytes.data(), bytes.size());
    first_ = block_;
}

FencedBytes::~FencedBytes() { delete[] block_; }
#endif

}  // namespace vozora_test
