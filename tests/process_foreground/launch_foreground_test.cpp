// The foreground window around a launch. These tests need a display (Wine
// shows no foreground window without one) and the desktop to themselves.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "suite/divo32.h"
#include "tests/support/desktop_windows.h"
#include "tests/support/helper_processes.h"
#include "vozora.h"

namespace {

using vozora_test::BringToForeground;
using vozora_test::DesktopWindow;
using vozora_test::OwnedProcess;
using vozora_test::ReadFileBytes;
using vozora_test::TempDir;
using vozora_test::WindowHelperPath;

const std::string kOwnId = std::to_string(::GetCurrentProcessId());

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Serves the pipe that the caller's object store commits into, so that the
// test acts at a known point of a launch that starts nothing: the commit
// comes after the foreground has been remembered and before the start. The
// store is bound to a pipe name, and a commit writes its new file beside
// the store as "<store>.<process id>.new", here the client end of this
// pipe; a write larger than the pipe holds waits until the test has acted
// and reads it.
class CommitPipe {
public:
    CommitPipe(const std::string& store, std::function<void()> atCommit)
        : name_(store + "." + kOwnId + ".new"),
          pipe_(
              ::CreateNamedPipeA(name_.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 0, 0, nullptr)),
          server_([this, atCommit] { Serve(atCommit); }) {}

    ~CommitPipe() {
        stopping_ = true;
        // A commit that never came: one connection ends the server's wait.
        if (!connected_) {
            const vozora::ScopedFileHandle knock(
                ::CreateFileA(name_.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        }
        server_.join();
    }
    CommitPipe(const CommitPipe&) = delete;
    CommitPipe& operator=(const CommitPipe&) = delete;

    // Whether a commit wrote into the pipe.
    bool connected() const { return connected_; }

private:
    void Serve(const std::function<void()>& atCommit) {
        if (!pipe_) return;
        if (!::ConnectNamedPipe(pipe_.get(), nullptr) && ::GetLastError() != ERROR_PIPE_CONNECTED) return;
        if (stopping_) return;
        connected_ = true;
        atCommit();
        char chunk[4096];
        DWORD got = 0;
        while (::ReadFile(pipe_.get(), chunk, sizeof chunk, &got, nullptr) && got > 0) {
        }
    }

    const std::string name_;
    vozora::ScopedFileHandle pipe_;
    std::atomic<bool> connected_{false};
    std::atomic<bool> stopping_{false};
    std::thread server_;
};

// Binds the caller's object store to path for the test's scope.
struct BoundStore {
    explicit BoundStore(const std::string& path) : bound(l_obj_open(path.c_str()) == 1) {}
    ~BoundStore() { l_obj_close(); }
    const bool bound;
};

// The caller's window, and the window of a bystander program that stays
// until the test ends: the window helper gives the foreground to it before
// it ends, so that the foreground is not the caller's at the end unless the
// launch gives it back.
class Foreground : public ::testing::Test {
protected:
    void SetUp() override {
        char display[256];
        const DWORD length = ::GetEnvironmentVariableA("DISPLAY", display, sizeof display);
        if (length == 0 || length >= sizeof display) {
            // Where CI runs the tests, a skip would pass what was never tried.
            const char* ci = std::getenv("CI");
            if (ci != nullptr && std::string(ci) == "true")
                FAIL() << "no display under CI=true: DISPLAY is not set and the fixture started no X server (Xvfb)";
            GTEST_SKIP() << "no display: DISPLAY is not set, and without one Wine shows no foreground window";
        }
        bystander_.emplace(OwnedProcess::Start(WindowHelperPath(), "--show " + Quoted(kBystanderTitle)));
        bystanderWindow_ = vozora_test::WaitForWindow(kBystanderTitle);
        ASSERT_NE(bystanderWindow_, nullptr) << "the bystander's window never appeared";
    }

    // Brings the caller's window to the foreground, where a user's window is
    // when they start a program from it.
    void CallerInFront() {
        ASSERT_TRUE(BringToForeground(caller_.handle()))
            << "DISPLAY=" << std::getenv("DISPLAY")
            << " but the caller's window never reached the foreground (a Wine server started without the display?)";
    }

    // Leaves no window in the foreground: a helper takes it and ends.
    void NothingInFront() {
        const std::string report = NewReport();
        OwnedProcess helper = OwnedProcess::Start(WindowHelperPath(), "--take " + Quoted(report));
        ASSERT_TRUE(helper.Wait(10000));
        ASSERT_EQ(ReadFileBytes(report), "took 1\n");
        ASSERT_EQ(::GetForegroundWindow(), nullptr) << "the foreground did not go when its window did";
    }

    // Arguments that make the window helper take the foreground and leave it
    // to the bystander, noting both in report.
    std::string TakeAndGive(const std::string& report) const {
        return "--take " + Quoted(report) + " --give " + Quoted(kBystanderTitle) + " " + Quoted(report);
    }

    std::string NewReport() { return dir_ / ("report-" + std::to_string(++reports_) + ".txt"); }

    const std::string kBystanderTitle = "vozora bystander " + kOwnId;
    TempDir dir_;
    int reports_ = 0;
    DesktopWindow caller_{"vozora caller " + kOwnId, true};
    std::optional<OwnedProcess> bystander_;
    HWND bystanderWindow_ = nullptr;
};

TEST_F(Foreground, WaitedLaunchGivesItBackToTheCallersWindow) {
    ASSERT_NO_FATAL_FAILURE(CallerInFront());
    const std::string report = NewReport();

    ASSERT_NE(CekAppUtils::LaunchProcessWait(WindowHelperPath().c_str(), TakeAndGive(report).c_str()), 0);

    ASSERT_EQ(ReadFileBytes(report), "took 1\ngave 1\n") << "the helper did not move the foreground";
    EXPECT_EQ(::GetForegroundWindow(), caller_.handle());
}

// Nothing runs while a start fails; the foreground goes to the bystander
// during the object store's commit instead.
TEST_F(Foreground, WaitedLaunchThatFailsToStartStillGivesItBack) {
    const std::string store = "\\\\.\\pipe\\vozora-foreground-store-" + kOwnId;
    BoundStore bound(store);  // no such pipe: an empty store
    ASSERT_TRUE(bound.bound);
    ASSERT_EQ(l_obj_set("A", std::string(16384, 'x').c_str()), 1);  // more than the pipe holds
    ASSERT_NO_FATAL_FAILURE(CallerInFront());
    HWND duringCall = nullptr;
    bool commitSeen;
    {
        CommitPipe pipe(store, [&] {
            BringToForeground(bystanderWindow_);
            duringCall = ::GetForegroundWindow();
        });
        EXPECT_EQ(CekAppUtils::LaunchProcessWait((dir_ / "missing.exe").c_str(), ""), 0);
        commitSeen = pipe.connected();
    }

    ASSERT_TRUE(commitSeen) << "the launch's commit never reached the test's pipe";
    ASSERT_EQ(duringCall, bystanderWindow_) << "the foreground was not moved during the launch";
    EXPECT_EQ(::GetForegroundWindow(), caller_.handle());
}

TEST_F(Foreground, WaitedLaunchRestoresNothingWhenNoWindowWasInFront) {
    const struct {
        const char* helperLeaves;
        bool give;
        const char* report;
    } cases[] = {{"the bystander's window", true, "took 1\ngave 1\n"}, {"no window", false, "took 1\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("the helper leaves ") + c.helperLeaves);
        ASSERT_NO_FATAL_FAILURE(NothingInFront());
        const std::string report = NewReport();
        const std::string arguments = c.give ? TakeAndGive(report) : "--take " + Quoted(report);

        ASSERT_NE(CekAppUtils::LaunchProcessWait(WindowHelperPath().c_str(), arguments.c_str()), 0);

        ASSERT_EQ(ReadFileBytes(report), c.report) << "the helper did not move the foreground";
        EXPECT_EQ(::GetForegroundWindow(), c.give ? bystanderWindow_ : nullptr);
    }
}

TEST_F(Foreground, DetachedLaunchLeavesItWhereTheChildLeftIt) {
    ASSERT_NO_FATAL_FAILURE(CallerInFront());
    const std::string report = NewReport();

    const unsigned long id = CekAppUtils::LaunchProcess(WindowHelperPath().c_str(), TakeAndGive(report).c_str());
    OwnedProcess child(id, WindowHelperPath());
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(child.Wait(10000));

    ASSERT_EQ(ReadFileBytes(report), "took 1\ngave 1\n") << "the helper did not move the foreground";
    EXPECT_EQ(::GetForegroundWindow(), bystanderWindow_);
}

}  // namespace
