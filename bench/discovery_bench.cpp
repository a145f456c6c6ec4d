// Process discovery with 50 instances of a helper running: FindProcessId and
// GetNumberOfInstanceRunning against a Toolhelp32 snapshot with
// QueryFullProcessImageNameA, and against the same process-status loop as
// the library's with that library loaded once, outside the timing; for
// growth, with 10, 50 and 200 instances running.
//
// This program does not import the process-status library, so the
// library's calls load it afresh as they would in a caller of their own.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "bench/harness.h"
#include "platform/windows_support.h"
#include "vozora.h"
#include <tlhelp32.h>

namespace {

constexpr int kInstances = 50;
// Calls per run, so one run lasts long enough to time well.
constexpr int kCallsPerRun = 10;
constexpr int kRuns = 12;
constexpr int kGrowthRuns = 24;

// Started instances of the helper, ended when this goes out of scope.
class Instances {
public:
    explicit Instances(const std::string& program) : program_(program) {}

    // Starts more until count run, and waits until the library sees them
    // all: an instance is seen only once it has loaded.
    void GrowTo(int count) {
        while (static_cast<int>(processes_.size()) < count) {
            std::string command = "\"" + program_ + "\" 300000";
            STARTUPINFOA startup{};
            startup.cb = sizeof startup;
            PROCESS_INFORMATION child{};
            bench::Require(::CreateProcessA(program_.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                            &startup, &child) != FALSE,
                           "cannot start " + program_);
            ::CloseHandle(child.hThread);
            processes_.push_back(child.hProcess);
            ids_.insert(child.dwProcessId);
        }
        for (int tries = 0; CekAppUtils::GetNumberOfInstanceRunning(program_.c_str()) != Count(); ++tries) {
            bench::Require(tries < 400, "the helper instances did not all start");
            ::Sleep(50);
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
    unsigned long Count() const { return static_cast<unsigned long>(processes_.size()); }

private:
    std::string program_;
    std::vector<HANDLE> processes_;
    std::set<DWORD> ids_;
};

using EnumProcessesFunction = BOOL(WINAPI*)(DWORD*, DWORD, DWORD*);
using EnumProcessModulesFunction = BOOL(WINAPI*)(HANDLE, HMODULE*, DWORD, DWORD*);
using GetModuleFileNameExFunction = DWORD(WINAPI*)(HANDLE, HMODULE, LPSTR, DWORD);

// The process-status functions, resolved once per run before its timing.
struct ProcessStatus {
    HMODULE library = ::LoadLibraryA("psapi.dll");
    EnumProcessesFunction enumProcesses =
        reinterpret_cast<EnumProcessesFunction>(reinterpret_cast<void*>(::GetProcAddress(library, "EnumProcesses")));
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
        const bool matches =
            ::QueryFullProcessImageNameA(process, 0, name, &size) != FALSE && ::_stricmp(name, executable) == 0;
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

// Times calls calls of find; check judges every answer, untimed.
template <typename Find, typename Check>
double TimeCalls(const std::string& name, int calls, Find find, Check check) {
    std::vector<unsigned long> answers;
    const bench::Stopwatch watch;
    for (int i = 0; i < calls; ++i) answers.push_back(find());
    const double seconds = watch.Seconds();
    for (unsigned long answer : answers) bench::Require(check(answer), name + " answered wrongly");
    return seconds;
}

// One case: the library's call, the snapshot and the hand-made loop, which
// loads the process-status library before its timing and frees it after;
// each run makes calls calls.
template <typename Call, typename Check>
std::vector<bench::Contender> DiscoveryContenders(const char* executable, bool firstOnly, int calls, Call call,
                                                  Check check) {
    return {{"vozora",
             [=](int) {
                 return TimeCalls(
                     "vozora", calls, [=] { return call(executable); }, check);
             }},
            {"toolhelp",
             [=](int) {
                 return TimeCalls(
                     "toolhelp", calls, [=] { return ToolhelpScan(executable, firstOnly); }, check);
             }},
            {"floor", [=](int) {
                 const ProcessStatus status;
                 return TimeCalls(
                     "floor", calls, [&] { return FloorScan(status, executable, firstOnly); }, check);
             }}};
}

// Both cases at the instances now running: once at the usual size, or as
// the growth step of that size, whose items are the instances that the
// calls of a run meet.
void CompareBoth(const Instances& instances, const char* executable, bool growth) {
    const unsigned long count = instances.Count();
    // Fewer calls where there are more instances, so a run lasts about as long at every size.
    const int calls = growth ? std::max(2, 100 / static_cast<int>(count)) : kCallsPerRun;
    const auto holds = [&instances](unsigned long id) { return instances.Holds(id); };
    const auto all = [count](unsigned long found) { return found == count; };
    std::vector<bench::Contender> find =
        DiscoveryContenders(executable, true, calls, CekAppUtils::FindProcessId, holds);
    std::vector<bench::Contender> tally =
        DiscoveryContenders(executable, false, calls, CekAppUtils::GetNumberOfInstanceRunning, all);
    if (!growth) {
        bench::Compare("discovery-find", find, kRuns);
        bench::Compare("discovery-count", tally, kRuns);
        return;
    }
    const double items = static_cast<double>(count) * calls;
    bench::CompareGrowth("discovery-find", {{static_cast<long>(count), items, kGrowthRuns, find}});
    bench::CompareGrowth("discovery-count", {{static_cast<long>(count), items, kGrowthRuns, tally}});
}

std::string ProgramBeside(const char* name) {
    char self[MAX_PATH];
    const DWORD length = ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    bench::Require(length != 0 && length < MAX_PATH, "no program path");
    std::string path(self);
    return path.substr(0, path.rfind('\\') + 1) + name;
}

}  // namespace

// Usage: bench_discovery [growth]
// The sizes of growth cannot share rounds: each needs its own instances
// running, so they are measured one after the other.
int main(int argc, char** argv) {
    const bool growth = argc > 1 && std::string(argv[1]) == "growth";
    const std::string sleeper = ProgramBeside("bench_sleeper.exe");
    Instances instances(sleeper);
    for (int count : growth ? std::vector<int>{10, 50, 200} : std::vector<int>{kInstances}) {
        instances.GrowTo(count);
        CompareBoth(instances, sleeper.c_str(), growth);
    }
    return 0;
}
