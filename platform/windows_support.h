// The one place that includes <windows.h>, and RAII guards for what the
// library, the suite stand-ins and the tests acquire, so every resource is
// released on every path by construction.
#ifndef VOZORA_PLATFORM_WINDOWS_SUPPORT_H
#define VOZORA_PLATFORM_WINDOWS_SUPPORT_H

// WIN32_LEAN_AND_MEAN and NOMINMAX come from the vozora_platform target, so
// every file of a target sees <windows.h> alike whatever it includes first.
#include <windows.h>

#include <cstdio>

namespace vozora {

// Owns one value of a Windows resource type; Traits says what "none" is and
// how to release it.
template <typename Traits>
class ScopedHandle {
public:
    using Handle = typename Traits::Handle;

    ScopedHandle() : handle_(Traits::Invalid()) {}
    explicit ScopedHandle(Handle handle) : handle_(handle) {}
    ~ScopedHandle() { Release(); }
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;

    // Releases what is held and takes ownership of handle.
    ScopedHandle& operator=(Handle handle) {
        Release();
        handle_ = handle;
        return *this;
    }

    explicit operator bool() const { return Traits::IsValid(handle_); }
    Handle get() const { return handle_; }
    Handle* receive() {
        Release();
        return &handle_;
    }

private:
    void Release() {
        if (Traits::IsValid(handle_)) Traits::Close(handle_);
        handle_ = Traits::Invalid();
    }

    Handle handle_;
};

// Kernel handles whose "none" is null (processes, threads, tokens).
struct KernelHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void Close(Handle h) { ::CloseHandle(h); }
};

// Kernel handles whose "none" is INVALID_HANDLE_VALUE (files, snapshots).
struct FileHandleTraits : KernelHandleTraits {
    static Handle Invalid() { return INVALID_HANDLE_VALUE; }
};

struct FindHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() { return INVALID_HANDLE_VALUE; }
    static bool IsValid(Handle h) { return h != INVALID_HANDLE_VALUE && h != nullptr; }
    static void Close(Handle h) { ::FindClose(h); }
};

struct LibraryHandleTraits {
    using Handle = HMODULE;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle h) { return h != nullptr; }
    static void Close(Handle h) { ::FreeLibrary(h); }
};

struct RegistryKeyTraits {
    using Handle = HKEY;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle h) { return h != nullptr; }
    static void Close(Handle h) { ::RegCloseKey(h); }
};

// A block of the process heap.
struct HeapBlockTraits {
    using Handle = void*;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle h) { return h != nullptr; }
    static void Close(Handle h) { ::HeapFree(::GetProcessHeap(), 0, h); }
};

// A C runtime stream from fopen.
struct StreamTraits {
    using Handle = std::FILE*;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle h) { return h != nullptr; }
    static void Close(Handle h) { std::fclose(h); }
};

using ScopedKernelHandle = ScopedHandle<KernelHandleTraits>;
using ScopedFileHandle = ScopedHandle<FileHandleTraits>;
using ScopedFindHandle = ScopedHandle<FindHandleTraits>;
using ScopedLibrary = ScopedHandle<LibraryHandleTraits>;
using ScopedRegistryKey = ScopedHandle<RegistryKeyTraits>;
using ScopedHeapBlock = ScopedHandle<HeapBlockTraits>;
using ScopedStream = ScopedHandle<StreamTraits>;

// Holds an SRW lock exclusively for its scope. A Windows lock, so a thread
// that the C++ runtime did not start never enters the runtime's thread
// library through it.
class ScopedExclusiveLock {
public:
    explicit ScopedExclusiveLock(SRWLOCK& lock) : lock_(lock) { ::AcquireSRWLockExclusive(&lock_); }
    ~ScopedExclusiveLock() { ::ReleaseSRWLockExclusive(&lock_); }
    ScopedExclusiveLock(const ScopedExclusiveLock&) = delete;
    ScopedExclusiveLock& operator=(const ScopedExclusiveLock&) = delete;

private:
    SRWLOCK& lock_;
};

// The code page the ANSI file functions use (the OEM one after
// SetFileApisToOEM).
inline UINT FileApisCodePage() { return ::AreFileApisANSI() ? CP_ACP : CP_OEMCP; }

// Writes into name (capacity bytes) the form of a listed wide file name that
// the ANSI file functions give; true only when a path through that form
// reaches the same entry. A look-alike or "?" that the code page put for a
// character it lacks does not (read back, it is another name), nor does a
// trailing dot or blank, which the system drops from a name in a path ("."
// and ".." themselves are the listing's own entries). An empty name when the
// form does not fit.
inline bool AnsiFileName(const WCHAR* wide, char* name, int capacity) {
    const UINT codePage = FileApisCodePage();
    const int length = ::WideCharToMultiByte(codePage, 0, wide, -1, name, capacity, nullptr, nullptr);
    if (length == 0) {
        if (capacity > 0) name[0] = '\0';
        return false;
    }
    WCHAR back[MAX_PATH];
    if (::MultiByteToWideChar(codePage, 0, name, -1, back, MAX_PATH) == 0) return false;
    int at = 0;
    while (back[at] == wide[at] && wide[at] != 0) ++at;
    if (back[at] != wide[at]) return false;
    const bool dotEntry = (at == 1 && wide[0] == L'.') || (at == 2 && wide[0] == L'.' && wide[1] == L'.');
    return dotEntry || (at > 0 && wide[at - 1] != L'.' && wide[at - 1] != L' ');
}

}  // namespace vozora

#endif  // VOZORA_PLATFORM_WINDOWS_SUPPORT_H
