// Starting suite programs: detached, or waited for with the caller's object
// store committed before and reloaded after.
#include <cstring>

#include "platform/windows_support.h"
#include "src/process/command_line.h"
#include "suite/divo32.h"
#include "vozora.h"

namespace {

constexpr DWORD kCreationFlags =
    CREATE_NEW_CONSOLE | HIGH_PRIORITY_CLASS | CREATE_NEW_PROCESS_GROUP | CREATE_SEPARATE_WOW_VDM;
static_assert(kCreationFlags == 0xA90, "children start with exactly these flags");
static_assert(sizeof(STARTUPINFOA) == 104, "64-bit start-up information layout");

constexpr std::size_t kWaitCommandLine = 2048;
constexpr std::size_t kDetachedCommandLine = 512;

// Owns a started child's handles. Members are destroyed in reverse order,
// so the process handle is closed before the thread handle.
struct Child {
    vozora::ScopedKernelHandle thread;
    vozora::ScopedKernelHandle process;
    DWORD id = 0;
};

// Starts program in a console and process group of its own, with the
// caller's start-up information and its show value OR-ed with SW_SHOW.
BOOL Start(const char* program, char* commandLine, Child& child) {
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started;
    std::memset(&started, 0, sizeof started);
    ::GetStartupInfoA(&startup);
    startup.wShowWindow |= SW_SHOW;
    const BOOL result = ::CreateProcessA(program, commandLine, nullptr, nullptr, FALSE, kCreationFlags, nullptr,
                                         nullptr, &startup, &started);
    if (result) {
        child.thread = started.hThread;
        child.process = started.hProcess;
        child.id = started.dwProcessId;
    }
    return result;
}

}  // namespace

int CekAppUtils::LaunchProcessWait(const char* program, const char* arguments) {
    if (!vozora::FitsCommandLine(program, arguments, kWaitCommandLine)) return 0;
    HWND const foreground = ::GetForegroundWindow();
    char commandLine[kWaitCommandLine];
    vozora::ComposeCommandLine(commandLine, sizeof commandLine, program, arguments);
    // The cost-estimation program keeps its own object store.
    const bool bracketed = !vozora::IsCostEstimator(program);
    if (bracketed) l_obj_commit(0);
    BOOL started;
    {
        Child child;
        started = Start(program, commandLine, child);
        if (started) ::WaitForSingleObject(child.process.get(), INFINITE);
    }
    if (foreground != nullptr) ::SetForegroundWindow(foreground);
    if (bracketed) l_obj_reload();
    return started;
}

unsigned long CekAppUtils::LaunchProcess(const char* program, const char* arguments) {
    if (!vozora::FitsCommandLine(program, arguments, kDetachedCommandLine)) return 0;
    char commandLine[kDetachedCommandLine];
    vozora::ComposeCommandLine(commandLine, sizeof commandLine, program, arguments);
    Child child;
    Start(program, commandLine, child);
    return child.id;
}
