// What the tests' support waits for at the moment, for the message of a test
// program that ends a hung test (tests/support/test_watchdog.cpp).
#ifndef VOZORA_TESTS_SUPPORT_WAITING_FOR_H
#define VOZORA_TESTS_SUPPORT_WAITING_FOR_H

#include <string>

namespace vozora_test {

// Names what the calling code waits for while the object lives.
class WaitingFor {
public:
    explicit WaitingFor(const std::string& what);
    ~WaitingFor();
    WaitingFor(const WaitingFor&) = delete;
    WaitingFor& operator=(const WaitingFor&) = delete;

private:
    std::string previous_;
};

// The latest wait named and not yet over, empty when none.
std::string CurrentWait();

// Forgets the waits named so far: a new test begins.
void ClearWaits();

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_WAITING_FOR_H
