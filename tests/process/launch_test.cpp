#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/windows_support.h"
#include "tests/support/helper_processes.h"
#include "tests/support/library_module.h"
#include "tests/support/module_imports.h"
#include "vozora.h"

namespace {

using vozora_test::CopyHelper;
using vozora_test::Launch;
using vozora_test::OwnedProcess;
using vozora_test::ReadLaunches;
using vozora_test::TempDir;
using vozora_test::WaitForLaunches;

// Starts program with either operation; true when it was started. A
// detached child is waited for (briefly) so its start is recorded.
using Launcher = bool (*)(const std::string& program, const char* arguments);

bool StartAndWait(const std::string& program, const char* arguments) {
    return CekAppUtils::LaunchProcessWait(program.c_str(), arguments) != 0;
}

bool StartDetached(const std::string& program, const char* arguments) {
    const unsigned long id = CekAppUtils::LaunchProcess(program.c_str(), arguments);
    OwnedProcess child(id, program);
    if (id != 0) child.Wait(5000);
    return id != 0;
}

struct Operation {
    const char* name;
    Launcher launch;
    std::size_t limit;  // characters of path and arguments together
};

const Operation kOperations[] = {
    {"LaunchProcessWait", StartAndWait, 2044},
    {"LaunchProcess", StartDetached, 508},
};

TEST(LaunchCommandLine, IsTheQuotedPathABlankAndTheArgumentsUnchanged) {
    TempDir dir;
    const std::string program = CopyHelper(dir, "with space\\helper.exe");
    const char* const argumentTexts[] = {"", "plain", "say \"hello world\" to \"\" a\\\"b\\", "  two  blanks  "};
    std::size_t expectedStarts = 0;
    for (const Operation& operation : kOperations) {
        for (const char* arguments : argumentTexts) {
            SCOPED_TRACE(std::string(operation.name) + " with [" + arguments + "]");
            ASSERT_TRUE(operation.launch(program, arguments));
            const std::vector<Launch> launches = WaitForLaunches(program, ++expectedStarts);
            ASSERT_EQ(launches.size(), expectedStarts);
            EXPECT_EQ(launches.back().commandLine, "\"" + program + "\" " + arguments);
        }
    }
}

TEST(LaunchCommandLine, LongestThatFitsStartsAndOneMoreIsRefused) {
    TempDir dir;
    const std::string program = CopyHelper(dir, "helper.exe");
    for (const Operation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        const std::size_t before = ReadLaunches(program).size();
        const std::string longest = "--exit 0 " + std::string(operation.limit - program.size() - 9, 'x');
        ASSERT_EQ(program.size() + longest.size(), operation.limit);
        ASSERT_TRUE(operation.launch(program, longest.c_str()));
        const std::vector<Launch> launches = WaitForLaunches(program, before + 1);
        ASSERT_EQ(launches.size(), before + 1);
        EXPECT_EQ(launches.back().commandLine, "\"" + program + "\" " + longest);

        const std::string tooLong = longest + "x";
        EXPECT_FALSE(operation.launch(program, tooLong.c_str()));
        ::Sleep(300);
        EXPECT_EQ(ReadLaunches(program).size(), before + 1);
    }
}

TEST(LaunchProcess, ReturnsTheIdOfAProgramThatExitsAtOnce) {
    TempDir dir;
    const std::string program = CopyHelper(dir, "helper.exe");
    const unsigned long id = CekAppUtils::LaunchProcess(program.c_str(), "--exit 3");
    OwnedProcess child(id, program);
    ASSERT_NE(id, 0u);
    const std::vector<Launch> launches = WaitForLaunches(program, 1);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].pid, id);
    EXPECT_EQ(CekAppUtils::LaunchProcess((dir / "missing.exe").c_str(), ""), 0u);
}

// The handles that the library's CreateProcessA gives it, and those it closes,
// while both are routed here.
using CreateProcessFunction = BOOL(WINAPI*)(LPCSTR, LPSTR, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES, BOOL, DWORD,
                                            LPVOID, LPCSTR, LPSTARTUPINFOA, LPPROCESS_INFORMATION);
using CloseHandleFunction = BOOL(WINAPI*)(HANDLE);
CreateProcessFunction systemCreateProcess = nullptr;
CloseHandleFunction systemCloseHandle = nullptr;
std::vector<HANDLE> childHandles;
std::vector<HANDLE> closedHandles;

BOOL WINAPI RecordingCreateProcess(LPCSTR application, LPSTR commandLine, LPSECURITY_ATTRIBUTES processAttributes,
                                   LPSECURITY_ATTRIBUTES threadAttributes, BOOL inherit, DWORD flags,
                                   LPVOID environment, LPCSTR directory, LPSTARTUPINFOA startup,
                                   LPPROCESS_INFORMATION started) {
    const BOOL result = systemCreateProcess(application, commandLine, processAttributes, threadAttributes, inherit,
                                            flags, environment, directory, startup, started);
    if (result) childHandles.insert(childHandles.end(), {started->hProcess, started->hThread});
    return result;
}

BOOL WINAPI RecordingCloseHandle(HANDLE handle) {
    closedHandles.push_back(handle);
    return systemCloseHandle(handle);
}

// A handle left open keeps the ended child's kernel objects alive for as
// long as the caller runs.
TEST(LaunchHandles, EachOperationClosesTheChildsProcessAndThreadHandles) {
    TempDir dir;
    const std::string program = CopyHelper(dir, "helper.exe");
    const HMODULE library = vozora_test::LibraryModule();
    for (const Operation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        childHandles.clear();
        closedHandles.clear();
        {
            vozora_test::ImportReplacement creations(library, "KERNEL32.dll", "CreateProcessA",
                                                     reinterpret_cast<void*>(&RecordingCreateProcess));
            vozora_test::ImportReplacement closes(library, "KERNEL32.dll", "CloseHandle",
                                                  reinterpret_cast<void*>(&RecordingCloseHandle));
            ASSERT_NE(creations.original(), nullptr);
            ASSERT_NE(closes.original(), nullptr);
            systemCreateProcess = reinterpret_cast<CreateProcessFunction>(creations.original());
            systemCloseHandle = reinterpret_cast<CloseHandleFunction>(closes.original());
            ASSERT_TRUE(operation.launch(program, "--exit 0"));
        }
        ASSERT_EQ(childHandles.size(), 2u);
        for (HANDLE handle : childHandles)
            EXPECT_EQ(std::count(closedHandles.begin(), closedHandles.end(), handle), 1) << handle;
    }
}

TEST(LaunchStartupInfo, ChildGetsTheCallersStartupInfoWithShowOredIn) {
    TempDir dir;
    const std::string program = CopyHelper(dir, "helper.exe");
    STARTUPINFOA own;
    own.cb = sizeof own;
    ::GetStartupInfoA(&own);
    for (const Operation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        const std::size_t before = ReadLaunches(program).size();
        ASSERT_TRUE(operation.launch(program, "--exit 0"));
        const std::vector<Launch> launches = WaitForLaunches(program, before + 1);
        ASSERT_EQ(launches.size(), before + 1);
        EXPECT_EQ(launches.back().show, static_cast<unsigned>(own.wShowWindow | SW_SHOW));
        EXPECT_EQ(launches.back().flags, own.dwFlags);
    }
}

// A relay started with a chosen show value calls LaunchProcessWait, so the
// value that the library finds in its caller's start-up information is known.
TEST(LaunchStartupInfo, ShowValueIsOredWithShowNotAssigned) {
    TempDir dir;
    const std::string program = CopyHelper(dir, "helper.exe");
    const struct {
        int callerShow;
        unsigned childShow;
    } cases[] = {{SW_HIDE, 5}, {SW_SHOWNORMAL, 5}, {SW_SHOWMINIMIZED, 7}, {SW_SHOWMAXIMIZED, 7}};
    std::size_t starts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("caller show value " + std::to_string(c.callerShow));
        OwnedProcess relay = OwnedProcess::Start(
            vozora_test::HelperPath(),
            "--relay-wait \"" + vozora_test::VozoraPath() + "\" \"" + program + "\" \"--exit 0\"", c.callerShow);
        unsigned long relayResult = 0;
        ASSERT_TRUE(relay.Wait(10000, &relayResult));
        EXPECT_EQ(relayResult, 1u);
        const std::vector<Launch> launches = WaitForLaunches(program, ++starts);
        ASSERT_EQ(launches.size(), starts);
        EXPECT_EQ(launches.back().show, c.childShow);
        EXPECT_EQ(launches.back().flags, static_cast<unsigned long>(STARTF_USESHOWWINDOW));
    }
}

}  // namespace
