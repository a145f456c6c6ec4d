#include "tests/support/waiting_for.h"

#include <mutex>

namespace vozora_test {

namespace {

std::mutex lock;
std::string current;

}  // namespace

WaitingFor::WaitingFor(const std::string& what) {
    std::lock_guard<std::mutex> hold(lock);
    previous_ = current;
    current = what;
}

WaitingFor::~WaitingFor() {
    std::lock_guard<std::mutex> hold(lock);
    current = previous_;
}

std::string CurrentWait() {
    std::lock_guard<std::mutex> hold(lock);
    return current;
}

void ClearWaits() {
    std::lock_guard<std::mutex> hold(lock);
    current.clear();
}

}  // namespace vozora_test
