#include <cstdio>
#include <cstring>

#include "vozora.h"
#include "suite/divo32.h"
#include "text.h"
#include "windows_support.h"

namespace {

constexpr DWORD kCreationFlags =
    CREATE_NEW_CONSOLE | HIGH_PRIORITY_CLASS | CREATE_NEW_PROCESS_GROUP | CREATE_SEPARATE_WOW_VDM;
static_assert(kCreationFlags == 0xA90, "children start with exactly these flags");
static_assert(sizeof(STARTUPINFOA) == 104, "64-bit start-up information layout");

constexpr std::size_t kWaitCommandLine = 2048;
constexpr std::size_t kDetachedCommandLine = 512;
// Two quotation marks, a blank and the terminator around path and arguments.
constexpr std::size_t kCommandLineFrame = 4;

// The cost-estimation program keeps its own object store; it is never
// bracketed by commit and reload.
bool IsExempt(const char* program) { return vozora::ContainsNoCase(program, "reziri.exe"); }

// Refuses what cannot be started: no program, no argument text, or a
// command line that would not fit its buffer.
bool Accepts(const char* program, const char* arguments, std::size_t capacity) {
    if (program == nullptr || *program == '\0' || arguments == nullptr) return false;
    const std::size_t room = capacity - kCommandLineFrame;
    const std::size_t programLength = vozora::BoundedLength(program, room);
    return programLength <= room && vozora::BoundedLength(arguments, room - programLength) <= room - programLength;
}

void ComposeCommandLine(char* buffer, std::size_t capacity, const char* program, const char* arguments) {
    std::memset(buffer, 0, capacity);
    std::snprintf(buffer, capacity, "\"%s\" %s", program, arguments);
}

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
    if (!Accepts(program, arguments, kWaitCommandLine)) return 0;
    HWND const foreground = ::GetForegroundWindow();
    char commandLine[kWaitCommandLine];
    ComposeCommandLine(commandLine, sizeof commandLine, program, arguments);
    const bool bracketed = !IsExempt(program);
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
    if (!Accepts(program, arguments, kDetachedCommandLine)) return 0;
    char commandLine[kDetachedCommandLine];
    ComposeCommandLine(commandLine, sizeof commandLine, program, arguments);
    Child child;
    Start(program, commandLine, child);
    return child.id;
}
