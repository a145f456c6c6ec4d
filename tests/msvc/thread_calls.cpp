// Whether the loader calls a DLL for threads started after loading it, seen
// by effect: a guard page over the DLL's entry point turns any call into an
// exception that a vectored handler counts.
// Usage: thread_calls DLL none|some (exit status 0 when the count agrees).
#include <cstdio>
#include <cstring>
#include <windows.h>

namespace {

volatile LONG entryCalls = 0;

LONG CALLBACK CountEntryCalls(EXCEPTION_POINTERS* exception) {
    if (exception->ExceptionRecord->ExceptionCode != STATUS_GUARD_PAGE_VIOLATION) return EXCEPTION_CONTINUE_SEARCH;
    ::InterlockedIncrement(&entryCalls);
    // The system has lifted the guard; the call goes on.
    return EXCEPTION_CONTINUE_EXECUTION;
}

DWORD WINAPI DoNothing(void*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[2], "none") != 0 && std::strcmp(argv[2], "some") != 0)) {
        std::printf("usage: thread_calls DLL none|some\n");
        return 2;
    }
    HMODULE module = ::LoadLibraryExA(argv[1], nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (module == nullptr) {
        std::printf("cannot load %s (error %lu)\n", argv[1], ::GetLastError());
        return 2;
    }
    const auto base = reinterpret_cast<unsigned char*>(module);
    const auto nt =
        reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    unsigned char* entry = base + nt->OptionalHeader.AddressOfEntryPoint;

    ::AddVectoredExceptionHandler(1, CountEntryCalls);
    constexpr int kThreads = 4;
    for (int i = 0; i < kThreads; ++i) {
        DWORD previous = 0;
        ::VirtualProtect(entry, 1, PAGE_EXECUTE_READ | PAGE_GUARD, &previous);
        HANDLE thread = ::CreateThread(nullptr, 0, DoNothing, nullptr, 0, nullptr);
        ::WaitForSingleObject(thread, INFINITE);
        ::CloseHandle(thread);
        DWORD guarded = 0;
        ::VirtualProtect(entry, 1, previous, &guarded);
    }
    std::printf("%ld calls into the entry point for %d threads started after loading\n", entryCalls, kThreads);
    const bool expectNone = std::strcmp(argv[2], "none") == 0;
    return (entryCalls == 0) == expectNone ? 0 : 1;
}
