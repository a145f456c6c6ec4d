// Texts and paths of an exact length, for inputs at and around a limit.
#ifndef VOZORA_TESTS_SUPPORT_SIZED_TEXT_H
#define VOZORA_TESTS_SUPPORT_SIZED_TEXT_H

#include <stdexcept>
#include <string>

namespace vozora_test {

// head, then fill, then tail: exactly length characters in all.
inline std::string Sized(const std::string& head, std::size_t length, char fill, const std::string& tail = "") {
    if (head.size() + tail.size() > length) throw std::logic_error("head and tail exceed the length");
    return head + std::string(length - head.size() - tail.size(), fill) + tail;
}

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_SIZED_TEXT_H
