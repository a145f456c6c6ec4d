// A small console program that the process tests start. It depends on no
// DLL of the project, so copies of it run from any folder.
//
// On every start, when a file "launches.log" exists beside the program, it
// appends one line to it: "<pid> <show value> <start-up flags> <creation time>
// <command line>", the creation time in 100 ns units of the system clock.
// Then it carries out its arguments in order; unknown ones are ignored:
//   --started NAME             releases the named semaphore NAME once, to
//                              tell the test that this copy runs
//   --sleep MS                 sleeps MS milliseconds
//   --exit CODE                ends at once with CODE
//   --store-copy STORE OUT     copies the store file STORE (as it is now) to OUT
//   --store-append STORE LINE  appends "LINE\n" to the store file STORE
//   --relay-wait DLL PROGRAM ARGUMENTS
//                              loads the library DLL and starts PROGRAM with
//                              ARGUMENTS through its LaunchProcessWait; the
//                              start's result becomes the exit code
//   --relay-count DLL EXECUTABLE
//                              loads the library DLL and ends with the number
//                              that its GetNumberOfInstanceRunning gives
//   --relay-find DLL EXECUTABLE
//                              the same with the id its FindProcessId gives
//   --relay-path DLL           the same with the result of its GetProcessPath
//                              for this process
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string ReadAll(const char* path) {
    std::string text;
    if (FILE* file = std::fopen(path, "rb")) {
        char chunk[4096];
        std::size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
        std::fclose(file);
    }
    return text;
}

void WriteAll(const char* path, const std::string& text, const char* mode) {
    if (FILE* file = std::fopen(path, mode)) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
}

void LogLaunch() {
    char self[MAX_PATH];
    const DWORD length = ::GetModuleFileNameA(nullptr, self, sizeof self);
    if (length == 0 || length >= sizeof self) return;
    std::string log(self);
    log.erase(log.rfind('\\') + 1);
    log += "launches.log";
    if (::GetFileAttributesA(log.c_str()) == INVALID_FILE_ATTRIBUTES) return;
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    ::GetStartupInfoA(&startup);
    FILETIME created, exited, kernel, user;
    ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
    char head[96];
    std::snprintf(head, sizeof head, "%lu %u %lu %llu ", ::GetCurrentProcessId(),
                  static_cast<unsigned>(startup.wShowWindow), startup.dwFlags,
                  (static_cast<unsigned long long>(created.dwHighDateTime) << 32) | created.dwLowDateTime);
    WriteAll(log.c_str(), head + std::string(::GetCommandLineA()) + "\n", "ab");
}

// A member's exported name in the GNU and in the Microsoft C++ ABI.
struct ExportedNames {
    const char* gnu;
    const char* microsoft;
};

// Calls a member of CekAppUtils in the library at dll, found by its
// exported name in whichever ABI the library was built for, without
// linking to it.
template <typename Function, typename... Arguments>
int Relay(const char* dll, ExportedNames names, Arguments... arguments) {
    HMODULE library = ::LoadLibraryExA(dll, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (library == nullptr) return 100;
    FARPROC address = ::GetProcAddress(library, names.gnu);
    if (address == nullptr) address = ::GetProcAddress(library, names.microsoft);
    auto function = reinterpret_cast<Function>(reinterpret_cast<void*>(address));
    const int result = function != nullptr ? static_cast<int>(function(arguments...)) : 101;
    ::FreeLibrary(library);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    LogLaunch();
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const int left = argc - i - 1;
        if (option == "--started" && left >= 1) {
            if (HANDLE started = ::OpenSemaphoreA(SEMAPHORE_MODIFY_STATE, FALSE, argv[++i])) {
                ::ReleaseSemaphore(started, 1, nullptr);
                ::CloseHandle(started);
            }
        } else if (option == "--sleep" && left >= 1) {
            ::Sleep(static_cast<DWORD>(std::atoi(argv[++i])));
        } else if (option == "--exit" && left >= 1) {
            return std::atoi(argv[++i]);
        } else if (option == "--store-copy" && left >= 2) {
            WriteAll(argv[i + 2], ReadAll(argv[i + 1]), "wb");
            i += 2;
        } else if (option == "--store-append" && left >= 2) {
            WriteAll(argv[i + 1], std::string(argv[i + 2]) + "\n", "ab");
            i += 2;
        } else if (option == "--relay-wait" && left >= 3) {
            // CekAppUtils::LaunchProcessWait(char const*, char const*)
            return Relay<int (*)(const char*, const char*)>(
                argv[i + 1],
                {"_ZN11CekAppUtils17LaunchProcessWaitEPKcS1_", "?LaunchProcessWait@CekAppUtils@@SAHPEBD0@Z"},
                argv[i + 2], argv[i + 3]);
        } else if (option == "--relay-count" && left >= 2) {
            // CekAppUtils::GetNumberOfInstanceRunning(char const*)
            return Relay<unsigned long (*)(const char*)>(argv[i + 1],
                                                         {"_ZN11CekAppUtils26GetNumberOfInstanceRunningEPKc",
                                                          "?GetNumberOfInstanceRunning@CekAppUtils@@SAKPEBD@Z"},
                                                         argv[i + 2]);
        } else if (option == "--relay-find" && left >= 2) {
            // CekAppUtils::FindProcessId(char const*)
            return Relay<unsigned long (*)(const char*)>(
                argv[i + 1], {"_ZN11CekAppUtils13FindProcessIdEPKc", "?FindProcessId@CekAppUtils@@SAKPEBD@Z"},
                argv[i + 2]);
        } else if (option == "--relay-path" && left >= 1) {
            // CekAppUtils::GetProcessPath(unsigned long, char*, unsigned long)
            char path[MAX_PATH];
            return Relay<int (*)(unsigned long, char*, unsigned long)>(
                argv[i + 1], {"_ZN11CekAppUtils14GetProcessPathEmPcm", "?GetProcessPath@CekAppUtils@@SAHKPEADK@Z"},
                ::GetCurrentProcessId(), path, static_cast<unsigned long>(sizeof path));
        }
    }
    return 0;
}
