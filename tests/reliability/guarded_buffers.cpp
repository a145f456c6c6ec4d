/*
 * Hands out test buffers whose memory stays owned by the object, then checks them by comparing
 * bytes with the fill patterns. The checks of a single buffer look up its block by the exact
 * pointer that Make returned, because the capacity is recorded only there.
 */
#include "reliability/guarded_buffers.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace reliability_test {

char* GuardedBuffers::Make(std::size_t capacity) {
    // For a capacity of 10 this allocates 138 bytes: a guard at 0 to 63, the body at 64 to 73 and
    // a guard at 74 to 137.
    Block block{std::unique_ptr<char[]>(new char[capacity + 2 * kGuard]), capacity};
    std::memset(block.bytes.get(), kGuardFill, kGuard);
    std::memset(block.body(), kFill, capacity);
    std::memset(block.body() + capacity, kGuardFill, kGuard);
    blocks_.push_back(std::move(block));
    // Growth of blocks_ moves the owning pointers, not the arrays, so buffers handed out earlier
    // stay valid.
    return blocks_.back().body();
}

std::size_t GuardedBuffers::Violations() const {
    const auto guarded = [](const char* from) {
        return std::all_of(from, from + kGuard, [](char c) { return c == kGuardFill; });
    };
    return static_cast<std::size_t>(std::count_if(blocks_.begin(), blocks_.end(), [&](const Block& block) {
        return !guarded(block.bytes.get()) || !guarded(block.body() + block.capacity);
    }));
}

bool GuardedBuffers::Untouched(const char* buffer) const {
    const Block& block = Find(buffer);
    return std::all_of(buffer, buffer + block.capacity, [](char c) { return c == kFill; });
}

std::string GuardedBuffers::Text(const char* buffer) const {
    const Block& block = Find(buffer);
    const void* end = std::memchr(buffer, '\0', block.capacity);
    if (end == nullptr) return "<unterminated>";
    return std::string(buffer, static_cast<const char*>(end));
}

const GuardedBuffers::Block& GuardedBuffers::Find(const char* buffer) const {
    for (const Block& block : blocks_) {
        if (block.body() == buffer) return block;
    }
    throw std::logic_error("not a guarded buffer");
}

}  // namespace reliability_test
