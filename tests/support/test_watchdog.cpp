// Built into every test program. Each test that runs past a bound well under
// ctest's own timeout ends the program with a message naming the test and
// what it waited for. The program and every process it starts, directly or
// through the library, are in one job that ends with the program: under Wine
// a helper holds the test's output open, so one left running would keep
// ctest waiting after the program has gone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/windows_support.h"
#include "tests/support/waiting_for.h"

namespace vozora_test {

namespace {

// Per test: the longest, the leak test, took 162 s on two loaded cores;
// ctest gives a folder's whole program 900 s.
constexpr unsigned long kDefaultBoundSeconds = 300;
// The watching thread only waits on an event, so it ends at once when told.
constexpr DWORD kStopBoundMilliseconds = 30000;

// VOZORA_TEST_BOUND_SECONDS, when set to a number, replaces the default.
unsigned long BoundSeconds() {
    const char* text = std::getenv("VOZORA_TEST_BOUND_SECONDS");
    if (text == nullptr) return kDefaultBoundSeconds;
    char* end = nullptr;
    const unsigned long seconds = std::strtoul(text, &end, 10);
    return end != text && *end == '\0' && seconds != 0 ? seconds : kDefaultBoundSeconds;
}

// A job that kills its processes when its last handle, the program's, closes.
HANDLE JoinOwnJob() {
    HANDLE job = ::CreateJobObjectA(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits;
    ZeroMemory(&limits, sizeof limits);
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job == nullptr || !::SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits) ||
        !::AssignProcessToJobObject(job, ::GetCurrentProcess())) {
        std::fprintf(stderr, "test watchdog: no job for this program (error %lu); a helper may outlive it\n",
                     ::GetLastError());
        if (job != nullptr) ::CloseHandle(job);
        return nullptr;
    }
    return job;
}

class Watchdog : public ::testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        job_ = JoinOwnJob();
        changed_ = ::CreateEventA(nullptr, FALSE, FALSE, nullptr);
        if (changed_ != nullptr) thread_ = ::CreateThread(nullptr, 0, &Watchdog::Run, this, 0, nullptr);
        if (thread_ == nullptr)
            std::fprintf(stderr, "test watchdog: cannot watch this program's tests (error %lu)\n", ::GetLastError());
    }

    // The watching thread ends before the program does: one that wakes while
    // the runtime tears itself down at exit would meet its freed state.
    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        if (thread_ == nullptr) return;
        {
            const vozora::ScopedExclusiveLock hold(lock_);
            stopping_ = true;
            ::SetEvent(changed_);
        }
        if (::WaitForSingleObject(thread_, kStopBoundMilliseconds) != WAIT_OBJECT_0)
            std::fprintf(stderr, "test watchdog: its thread did not end within %lu ms\n", kStopBoundMilliseconds);
        ::CloseHandle(thread_);
        thread_ = nullptr;
    }

    void OnTestStart(const ::testing::TestInfo& test) override {
        const vozora::ScopedExclusiveLock hold(lock_);
        test_ = std::string(test.test_suite_name()) + "." + test.name();
        started_ = ::GetTickCount64();
        running_ = true;
        ClearWaits();
        ::SetEvent(changed_);
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        const vozora::ScopedExclusiveLock hold(lock_);
        running_ = false;
        ::SetEvent(changed_);
    }

private:
    static DWORD WINAPI Run(void* self) {
        static_cast<Watchdog*>(self)->Watch();
        return 0;
    }

    void Watch() {
        const ULONGLONG bound = BoundSeconds() * 1000ull;
        for (;;) {
            DWORD wait = INFINITE;
            {
                const vozora::ScopedExclusiveLock hold(lock_);
                if (stopping_) return;
                if (running_) {
                    const ULONGLONG elapsed = ::GetTickCount64() - started_;
                    if (elapsed >= bound) End(bound / 1000);
                    wait = static_cast<DWORD>(bound - elapsed);
                }
            }
            ::WaitForSingleObject(changed_, wait);
        }
    }

    // Called with the lock held; never returns.
    [[noreturn]] void End(ULONGLONG seconds) {
        const std::string what = CurrentWait();
        std::fprintf(stderr,
                     "\ntest watchdog: %s still runs after %llu s (VOZORA_TEST_BOUND_SECONDS); waiting for %s\n",
                     test_.c_str(), seconds,
                     what.empty() ? "a call it made itself (no wait of tests/support in progress)" : what.c_str());
        std::fflush(stderr);
        std::fflush(stdout);
        // Its end closes the program's handle to its job, which ends the helpers.
        ::TerminateProcess(::GetCurrentProcess(), 124);
        for (;;) ::Sleep(INFINITE);
    }

    SRWLOCK lock_ = SRWLOCK_INIT;
    HANDLE job_ = nullptr;
    HANDLE changed_ = nullptr;
    HANDLE thread_ = nullptr;
    bool stopping_ = false;
    std::string test_;
    ULONGLONG started_ = 0;
    bool running_ = false;
};

// Before main: gtest_main's RUN_ALL_TESTS then reports to it.
[[maybe_unused]] const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    return true;
}();

}  // namespace

}  // namespace vozora_test
