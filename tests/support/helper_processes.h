// Starting, copying and watching the tests' helper program.
#ifndef VOZORA_TESTS_SUPPORT_HELPER_PROCESSES_H
#define VOZORA_TESTS_SUPPORT_HELPER_PROCESSES_H

#include <string>
#include <vector>

#include "platform/windows_support.h"
#include "tests/support/temp_dir.h"

namespace vozora_test {

// Full path of the folder holding the test program and the DLLs.
std::string BinDir();
// The helper program beside the test program.
std::string HelperPath();
// The windowed helper program beside the test program.
std::string WindowHelperPath();
// The path that this process loaded the vozora DLL from.
std::string VozoraPath();

// Copies the helper to dir\relative (creating folders) with an empty
// launches.log beside it, so that every start of the copy is recorded.
std::string CopyHelper(const vozora_test::TempDir& dir, const std::string& relative);

// One start of a helper copy, as the copy saw it.
struct Launch {
    unsigned long pid = 0;
    unsigned show = 0;
    unsigned long flags = 0;
    unsigned long long created = 0;  // FILETIME units
    std::string commandLine;
};

// The starts recorded beside program so far.
std::vector<Launch> ReadLaunches(const std::string& program);
// Waits until count starts are recorded (giving up only after a minute).
std::vector<Launch> WaitForLaunches(const std::string& program, std::size_t count);

// A process the test is responsible for: ended (killed if need be) when the
// object goes away, so no helper outlives its test.
class OwnedProcess {
public:
    OwnedProcess() = default;
    // Takes charge of the process id names if it still runs program: once a
    // process has ended, the system may give its id to any other.
    OwnedProcess(unsigned long id, const std::string& program);
    ~OwnedProcess();
    OwnedProcess(OwnedProcess&& other) noexcept;
    OwnedProcess(const OwnedProcess&) = delete;
    OwnedProcess& operator=(const OwnedProcess&) = delete;

    // Starts program with "\"program\" arguments" and the given show value
    // in its start-up information (when show >= 0).
    static OwnedProcess Start(const std::string& program, const std::string& arguments, int show = -1);

    unsigned long id() const { return id_; }
    bool running() const { return handle_ != nullptr; }
    // Waits at most timeoutMs for the end; true with its exit code when it ended.
    bool Wait(unsigned long timeoutMs, unsigned long* exitCode = nullptr);

private:
    HANDLE handle_ = nullptr;
    unsigned long id_ = 0;
};

// A named semaphore that helpers started with argument() release once each
// when they run, and so can be examined.
class StartSignal {
public:
    StartSignal();
    ~StartSignal();
    StartSignal(const StartSignal&) = delete;
    StartSignal& operator=(const StartSignal&) = delete;

    // "--started NAME", for the helper's command line.
    const std::string& argument() const { return argument_; }
    // Waits for count more starts; false when a minute passes without one.
    bool WaitFor(std::size_t count);

private:
    HANDLE semaphore_ = nullptr;
    std::string argument_;
};

// Starts count copies of program with arguments and returns once each runs;
// throws when one cannot start or does not tell that it runs.
std::vector<OwnedProcess> StartRunning(const std::string& program, std::size_t count, const std::string& arguments);

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_HELPER_PROCESSES_H
