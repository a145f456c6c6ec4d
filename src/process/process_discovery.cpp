// Finding, counting and inspecting running processes by executable path.
// The process-status functions are not imported: each call loads their
// library, resolves them by name and releases it again before returning.
#include <cstdlib>
#include <cstring>

#include "platform/windows_support.h"
#include "src/common/text.h"
#include "src/process/scrambled_library_name.h"
#include "vozora.h"

namespace {

constexpr DWORD kQueryRights = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ;
static_assert(kQueryRights == 0x410, "processes are examined with exactly these rights");
// Room for 256 ids at first; doubled while the system fills it completely.
constexpr DWORD kFirstListBytes = 1024;

using EnumProcessesFunction = BOOL(WINAPI*)(DWORD*, DWORD, DWORD*);
using EnumProcessModulesFunction = BOOL(WINAPI*)(HANDLE, HMODULE*, DWORD, DWORD*);
using GetModuleFileNameExFunction = DWORD(WINAPI*)(HANDLE, HMODULE, LPSTR, DWORD);

// Unscrambles storedName with the runtime's generator restarted from the
// fixed seed, one draw per stored byte, and loads that library. Only the
// system folder is searched, so a library of that name planted beside the
// program or in the current directory is never loaded.
HMODULE LoadProcessStatusLibrary(const char* storedName) {
    char name[sizeof vozora::kScrambledLibraryName];
    std::srand(vozora::kLibraryNameSeed);
    std::size_t length = 0;
    for (; storedName[length] != '\0' && length + 1 < sizeof name; ++length) {
        const int shifted = static_cast<unsigned char>(vozora::UpperInLocale(storedName[length])) - 32;
        name[length] = static_cast<char>(((shifted ^ (std::rand() % 64)) + 32) & 0xFF);
    }
    name[length] = '\0';
    return ::LoadLibraryExA(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// The loaded library and the functions an operation resolved from it; the
// library is released when this goes out of scope.
struct ProcessStatus {
    vozora::ScopedLibrary library;
    EnumProcessesFunction enumProcesses = nullptr;
    EnumProcessModulesFunction enumProcessModules = nullptr;
    GetModuleFileNameExFunction getModuleFileName = nullptr;
};

template <typename Function>
bool Resolve(HMODULE library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(library, name)));
    return function != nullptr;
}

// Loads the library and resolves every function the operation needs.
bool Load(ProcessStatus& status, bool listsProcesses) {
    status.library = LoadProcessStatusLibrary(vozora::kScrambledLibraryName);
    if (!status.library) return false;
    const HMODULE library = status.library.get();
    return (!listsProcesses || Resolve(library, "EnumProcesses", status.enumProcesses)) &&
           Resolve(library, "EnumProcessModules", status.enumProcessModules) &&
           Resolve(library, "GetModuleFileNameExA", status.getModuleFileName);
}

// The file name of the process's first module, its executable.
bool ReadExecutablePath(const ProcessStatus& status, HANDLE process, char* buffer, DWORD capacity) {
    HMODULE first = nullptr;
    DWORD needed = 0;
    return status.enumProcessModules(process, &first, sizeof first, &needed) &&
           status.getModuleFileName(process, first, buffer, capacity) != 0;
}

// Processes that cannot be opened or read (ended, protected) never match.
bool RunsExecutable(const ProcessStatus& status, DWORD id, const char* executable) {
    char name[MAX_PATH];
    std::memset(name, 0, sizeof name);
    vozora::ScopedKernelHandle process(::OpenProcess(kQueryRights, FALSE, id));
    return process && ReadExecutablePath(status, process.get(), name, sizeof name) &&
           vozora::CompareNoCase(name, executable) == 0;
}

// Calls visit(id) for each listed process that runs executable, in the
// system's order, until visit returns false.
template <typename Visit>
void ForEachInstance(const ProcessStatus& status, const char* executable, Visit visit) {
    for (DWORD capacity = kFirstListBytes;; capacity *= 2) {
        vozora::ScopedHeapBlock list(::HeapAlloc(::GetProcessHeap(), 0, capacity));
        if (!list) return;
        DWORD* const ids = static_cast<DWORD*>(list.get());
        DWORD returned = 0;
        if (!status.enumProcesses(ids, capacity, &returned)) return;
        // A full list may have been cut short: take it again, twice as large.
        if (returned == capacity) continue;
        for (DWORD i = 0; i < returned / sizeof(DWORD); ++i) {
            if (RunsExecutable(status, ids[i], executable) && !visit(ids[i])) return;
        }
        return;
    }
}

}  // namespace

unsigned long CekAppUtils::FindProcessId(const char* executable) {
    if (executable == nullptr) return 0;
    ProcessStatus status;
    if (!Load(status, true)) return 0;
    DWORD found = 0;
    ForEachInstance(status, executable, [&found](DWORD id) {
        found = id;
        return false;
    });
    return found;
}

unsigned long CekAppUtils::GetNumberOfInstanceRunning(const char* executable) {
    if (executable == nullptr) return 0;
    ProcessStatus status;
    if (!Load(status, true)) return 0;
    DWORD count = 0;
    ForEachInstance(status, executable, [&count](DWORD) {
        ++count;
        return true;
    });
    return count;
}

int CekAppUtils::GetProcessPath(unsigned long id, char* buffer, unsigned long capacity) {
    if (buffer == nullptr || capacity == 0) return 0;
    ProcessStatus status;
    if (!Load(status, false)) return 0;
    vozora::ScopedKernelHandle process(::OpenProcess(kQueryRights, FALSE, id));
    return process && ReadExecutablePath(status, process.get(), buffer, capacity) ? 1 : 0;
}
