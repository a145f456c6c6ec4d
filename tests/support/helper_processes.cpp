#include "tests/support/helper_processes.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "tests/support/library_module.h"
#include "tests/support/waiting_for.h"

namespace vozora_test {

namespace {

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('\\')); }

std::string ModulePath(HMODULE module) {
    char path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameA(module, path, sizeof path);
    // A full buffer means the path was cut off, so that length counts as failure too.
    if (length == 0 || length >= sizeof path) throw std::runtime_error("module path unavailable");
    return std::string(path, length);
}

// The file's volume and index, which name it however its path is spelled.
bool FileIdentity(const std::string& path, BY_HANDLE_FILE_INFORMATION& identity) {
    const vozora::ScopedFileHandle file(::CreateFileA(
        path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr));
    return file && ::GetFileInformationByHandle(file.get(), &identity);
}

bool SameFile(const std::string& a, const std::string& b) {
    BY_HANDLE_FILE_INFORMATION left;
    BY_HANDLE_FILE_INFORMATION right;
    return FileIdentity(a, left) && FileIdentity(b, right) && left.dwVolumeSerialNumber == right.dwVolumeSerialNumber &&
           left.nFileIndexHigh == right.nFileIndexHigh && left.nFileIndexLow == right.nFileIndexLow;
}

bool Runs(HANDLE process, const std::string& program) {
    char image[MAX_PATH];
    DWORD length = sizeof image;
    return ::QueryFullProcessImageNameA(process, 0, image, &length) && SameFile(std::string(image, length), program);
}

}  // namespace

std::string BinDir() { return FolderOf(ModulePath(nullptr)); }

std::string HelperPath() { return BinDir() + "\\process_helper.exe"; }

std::string WindowHelperPath() { return BinDir() + "\\window_helper.exe"; }

std::string VozoraPath() { return ModulePath(LibraryModule()); }

std::string CopyHelper(const vozora_test::TempDir& dir, const std::string& relative) {
    const std::string target = dir / relative;
    // This comes before the copy because WriteFile creates the folders and CopyFileA does not.
    // "a\b.exe" gives "a\launches.log"; without a backslash, npos + 1 wraps to 0 and the log goes
    // directly into dir.
    dir.WriteFile(relative.substr(0, relative.rfind('\\') + 1) + "launches.log", "");
    if (!::CopyFileA(HelperPath().c_str(), target.c_str(), FALSE)) throw std::runtime_error("cannot copy to " + target);
    return target;
}

std::vector<Launch> ReadLaunches(const std::string& program) {
    // For an unreadable log this is the "<missing" text, which has no newline and so yields no
    // launches.
    const std::string text = vozora_test::ReadFileBytes(FolderOf(program) + "\\launches.log");
    std::vector<Launch> launches;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) break;  // still being written
        const std::string line = text.substr(start, end - start);
        Launch launch;
        int used = 0;
        // %n does not count towards the result, so 4 means that all the numbers were read. For "12
        // 5 0 99 prog x" used becomes 10, where the command line starts. Lines that do not match
        // are skipped.
        if (std::sscanf(line.c_str(), "%lu %u %lu %llu %n", &launch.pid, &launch.show, &launch.flags, &launch.created,
                        &used) == 4) {
            launch.commandLine = line.substr(static_cast<std::size_t>(used));
            launches.push_back(launch);
        }
        start = end + 1;
    }
    return launches;
}

std::vector<Launch> WaitForLaunches(const std::string& program, std::size_t count) {
    std::vector<Launch> launches;
    const WaitingFor waiting(std::to_string(count) + " starts recorded beside " + program);
    for (int round = 0; round < 1200; ++round) {
        launches = ReadLaunches(program);
        if (launches.size() >= count) break;
        ::Sleep(50);
    }
    return launches;
}

OwnedProcess::OwnedProcess(unsigned long id, const std::string& program) : id_(id) {
    const HANDLE process = ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, id);
    if (process == nullptr) return;
    if (Runs(process, program)) {
        handle_ = process;
    } else {
        ::CloseHandle(process);
    }
}

// Emptying other makes its destructor return early, so the process is neither killed nor its
// handle closed twice when a vector moves its elements.
OwnedProcess::OwnedProcess(OwnedProcess&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), id_(std::exchange(other.id_, 0)) {}

OwnedProcess::~OwnedProcess() {
    if (handle_ == nullptr) return;
    // A zero timeout merely polls. Termination is asynchronous, hence the second wait before the
    // handle is closed.
    if (::WaitForSingleObject(handle_, 0) == WAIT_TIMEOUT) {
        ::TerminateProcess(handle_, 1);
        ::WaitForSingleObject(handle_, 60000);
    }
    ::CloseHandle(handle_);
}

OwnedProcess OwnedProcess::Start(const std::string& program, const std::string& arguments, int show) {
    std::string commandLine = "\"" + program + "\" " + arguments;
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    if (show >= 0) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(show);
    }
    PROCESS_INFORMATION started;
    if (!::CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &started))
        throw std::runtime_error("cannot start " + program + " (error " + std::to_string(::GetLastError()) + ")");
    ::CloseHandle(started.hThread);
    OwnedProcess process;
    process.handle_ = started.hProcess;
    process.id_ = started.dwProcessId;
    return process;
}

bool OwnedProcess::Wait(unsigned long timeoutMs, unsigned long* exitCode) {
    const WaitingFor waiting("the end of process " + std::to_string(id_));
    if (handle_ == nullptr || ::WaitForSingleObject(handle_, timeoutMs) != WAIT_OBJECT_0) return false;
    DWORD code = 0;
    ::GetExitCodeProcess(handle_, &code);
    if (exitCode != nullptr) *exitCode = code;
    return true;
}

// Generous: it only ends a wait for a helper that never comes up.
constexpr DWORD kStartTimeoutMs = 60000;

StartSignal::StartSignal() {
    static LONG made = 0;
    // The process id separates test programs running at once, the counter the signals within one:
    // the first in process 1234 ends in "-1234-1".
    const std::string name = "vozora-test-started-" + std::to_string(::GetCurrentProcessId()) + "-" +
                             std::to_string(::InterlockedIncrement(&made));
    semaphore_ = ::CreateSemaphoreA(nullptr, 0, 0x7FFFFFFF, name.c_str());
    if (semaphore_ == nullptr) throw std::runtime_error("cannot create the semaphore " + name);
    argument_ = "--started " + name;
}

StartSignal::~StartSignal() { ::CloseHandle(semaphore_); }

bool StartSignal::WaitFor(std::size_t count) {
    const WaitingFor waiting(std::to_string(count) + " helpers to signal " + argument_);
    for (std::size_t i = 0; i < count; ++i) {
        if (::WaitForSingleObject(semaphore_, kStartTimeoutMs) != WAIT_OBJECT_0) return false;
    }
    return true;
}

namespace {

// Under Wine one start among hundreds, beside other busy sessions, was seen
// to fail; the system's refusal to start a helper says nothing of what the
// test measures, so such a start is tried again a few times.
OwnedProcess StartRetried(const std::string& program, const std::string& arguments) {
    for (int attempt = 1;; ++attempt) {
        try {
            return OwnedProcess::Start(program, arguments);
        } catch (const std::runtime_error&) {
            if (attempt == 5) throw;
        }
        ::Sleep(200);
    }
}

}  // namespace

std::vector<OwnedProcess> StartRunning(const std::string& program, std::size_t count, const std::string& arguments) {
    StartSignal started;
    std::vector<OwnedProcess> processes;
    for (std::size_t i = 0; i < count; ++i)
        processes.push_back(StartRetried(program, started.argument() + " " + arguments));
    if (!started.WaitFor(count)) throw std::runtime_error("a copy of " + program + " did not tell that it runs");
    return processes;
}

}  // namespace vozora_test
