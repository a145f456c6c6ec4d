// Process discovery with 50 instances of a helper running: FindProcessId and
// GetNumberOfInstanceRunning against a Toolhelp32 snapshot with
// QueryFullProcessImageNameA, and against the same process-status loop as
// the library's with that library loaded once, outside the timing.
//
// This program does not import the process-status library, so the
// library's calls load it afresh as they would in a caller of their own.
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "bench/harness.h"
#include "vozora.h"
#include "platform/windows_support.h"
#include <tlhelp32.h>

namespace {

constexpr int kInstances = 50;
// Calls per run, so one run lasts long enough to time well.
constexpr int kCallsPerRun = 10;

// Started instances of the helper, ended when this goes out of scope.
class Instances {
public:
    Instances(const std::string& program, int count) {
        for (int i = 0; i < count; ++i) {
            std::string command = "\"" + program + "\" 300000";
            STARTUPINFOA startup{};
            startup.cb = sizeof startup;
            PROCESS_INFORMATION child{};
            bench::Require(::CreateProcessA(program.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr,
                                            nullptr, &startup, &child) != FALSE,
                           "cannot start " + program);
            ::CloseHandle(child.hThread);
            processes_.push_back(child.hProcess);
            ids_.insert(child.dwProcessId);
        }
    }
    ~Instances() {
        for (HANDLE process : processes_) {
            ::TerminateProcess(process, 0);
            ::WaitForSingleObject(process, 5000);
            ::CloseHandle(process);
        }
    }
    Instances(const Instances&) = delete;
    Instances& operator=(const Instances&) = delete;

    bool Holds(DWORD id) const { return ids_.count(id) != 0; }

private:
    std::vector<HANDLE> processes_;
    std::set<DWORD> ids_;
};

using EnumProcessesFunction = BOOL(WINAPI*)(DWORD*, DWORD, DWORD*);
using EnumProcessModulesFunction = BOOL(WINAPI*)(HANDLE, HMODULE*, DWORD, DWORD*);
using GetModuleFileNameExFunction = DWORD(WINAPI*)(HANDLE, HMODULE, LPSTR, DWORD);

// The process-status functions, resolved once per run before its timing.
struct ProcessStatus {
    HMODULE library = ::LoadLibraryA("psapi.dll");
    EnumProcessesFunction enumProcesses = reinterpret_cast<EnumProcessesFunction>(
        reinterpret_cast<void*>(::GetProcAddress(library, "EnumProcesses")));
    EnumProcessModulesFunction enumProcessModules = reinterpret_cast<EnumProcessModulesFunction>(
        reinterpret_cast<void*>(::GetProcAddress(library, "EnumProcessModules")));
    GetModuleFileNameExFunction getModuleFileName = reinterpret_cast<GetModuleFileNameExFunction>(
        reinterpret_cast<void*>(::GetProcAddress(library, "GetModuleFileNameExA")));
    ProcessStatus() { bench::Require(getModuleFileName != nullptr, "no process-status library"); }
    ~ProcessStatus() { ::FreeLibrary(library); }
};

// The library's own loop, done by hand: every listed process opened with the
// same rights, its first module's file name compared.
unsigned long FloorScan(const ProcessStatus& status, const char* executable, bool firstOnly) {
    DWORD ids[4096];
    DWORD returned = 0;
    if (!status.enumProcesses(ids, sizeof ids, &returned)) return 0;
    unsigned long found = 0;
    for (DWORD i = 0; i < returned / sizeof(DWORD); ++i) {
        HANDLE process = ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, ids[i]);
        if (process == nullptr) continue;
        HMODULE first = nullptr;
        DWORD needed = 0;
        char name[MAX_PATH] = "";
        const bool matches = status.enumProcessModules(process, &first, sizeof first, &needed) &&
                             status.getModuleFileName(process, first, name, sizeof name) != 0 &&
                             ::_stricmp(name, executable) == 0;
        ::CloseHandle(process);
        if (matches) {
            if (firstOnly) return ids[i];
            ++found;
        }
    }
    return found;
}

// What a programmer would write today.
unsigned long ToolhelpScan(const char* executable, bool firstOnly) {
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return 0;
    unsigned long found = 0;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32First(snapshot, &entry); more; more = ::Process32Next(snapshot, &entry)) {
        HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        if (process == nullptr) continue;
        char name[MAX_PATH];
        DWORD size = sizeof name;
        const bool matches = ::QueryFullProcessImageNameA(process, 0, name, &size) != FALSE &&
                             ::_stricmp(name, executable) == 0;
        ::CloseHandle(process);
        if (matches) {
            if (firstOnly) {
                found = entry.th32ProcessID;
                break;
            }
            ++found;
        }
    }
    ::CloseHandle(snapshot);
    return found;
}

// Times kCallsPerRun calls of find; check judges every answer, untimed.
template <typename Find, typename Check>
double TimeCalls(const std::string& name, Find find, Check check) {
    std::vector<unsigned long> answers;
    const bench::Stopwatch watch;
    for (int i = 0; i < kCallsPerRun; ++i) answers.push_back(find());
    const double seconds = watch.Seconds();
    for (unsigned long answer : answers) bench::Require(check(answer), name + " answered wrongly");
    return seconds;
}

// One case: the library's call, the snapshot and the hand-made loop, which
// loads the process-status library before its timing and frees it after.
template <typename Call, typename Check>
void CompareDiscovery(const std::string& caseName, const char* executable, bool firstOnly, Call call, Check check) {
    bench::Compare(caseName,
                   {{"vozora", [=](int) { return TimeCalls("vozora", [=] { return call(executable); }, check); }},
                    {"toolhelp",
                     [=](int) {
                         return TimeCalls("toolhelp", [=] { return ToolhelpScan(executable, firstOnly); }, check);
                     }},
                    {"floor",
                     [=](int) {
                         const ProcessStatus status;
                         return TimeCalls("floor", [&] { return FloorScan(status, executable, firstOnly); }, check);
                     }}},
                   9);
}

std::string ProgramBeside(const char* name) {
    char self[MAX_PATH];
    const DWORD length = ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    bench::Require(length != 0 && length < MAX_PATH, "no program path");
    std::string path(self);
    return path.substr(0, path.rfind('\\') + 1) + name;
}

}  // namespace

int main() {
    const std::string sleeper = ProgramBeside("bench_sleeper.exe");
    const char* executable = sleeper.c_str();
    const Instances instances(sleeper, kInstances);
    // An instance is seen only once it has loaded; wait for all of them.
    for (int tries = 0; CekAppUtils::GetNumberOfInstanceRunning(executable) != kInstances; ++tries) {
        bench::Require(tries < 200, "the helper instances did not all start");
        ::Sleep(50);
    }
    CompareDiscovery("discovery-find", executable, true, CekAppUtils::FindProcessId,
                     [&instances](unsigned long id) { return instances.Holds(id); });
    CompareDiscovery("discovery-count", executable, false, CekAppUtils::GetNumberOfInstanceRunning,
                     [](unsigned long count) { return count == kInstances; });
    return 0;
}
