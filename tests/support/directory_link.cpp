#include "tests/support/directory_link.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "platform/windows_support.h"

namespace vozora_test {

namespace {

// Wine's own export: the host path of a Windows path, in a block of the
// process heap.
using UnixFileName = char*(CDECL*)(const wchar_t*);

std::string UnixPath(const std::wstring& path) {
    static const auto convert = reinterpret_cast<UnixFileName>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (convert == nullptr) throw std::runtime_error("not running under Wine: no host side to make links on");
    const vozora::ScopedHeapBlock unix(convert(path.c_str()));
    if (!unix) throw std::runtime_error("no host path for a Windows path");
    return static_cast<const char*>(unix.get());
}

std::string UnixPath(const std::string& path) {
    std::vector<wchar_t> wide(path.size() + 1);
    if (::MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide.data(), static_cast<int>(wide.size())) == 0)
        throw std::runtime_error("cannot convert " + path);
    return UnixPath(std::wstring(wide.data()));
}

// The host path of the Wine prefix's folder of drive links. The prefix is read
// as wide text and named on the host as Wine names it: in the ANSI code page
// (é as 0xE9) it would be no host name at all.
std::string HostDosDevices() {
    wchar_t prefix[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) throw std::runtime_error("no WINEPREFIX to map a drive in");
    return UnixPath(std::wstring(L"Z:") + prefix + L"\\dosdevices");
}

// Runs a host program with its arguments and waits for its end, through
// Wine's own export (a host program started by CreateProcessA runs on
// detached, with no handle to wait on); true when it exits with 0. That wait
// has no bound of its own, so the program is ended after 30 s.
bool RunOnHost(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"/usr/bin/timeout", "--kill-after=5", "30"});
    using Spawn = long(CDECL*)(char* const* argv, int wait);
    static const auto spawn = reinterpret_cast<Spawn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("ntdll.dll"), "__wine_unix_spawnvp")));
    if (spawn == nullptr) throw std::runtime_error("not running under Wine: no host programs to run");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    return spawn(argv.data(), 1) == 0;
}

}  // namespace

void MakeDirectoryLink(const std::string& link, const std::string& target) {
    // -T: an existing link at that name is an error, not a folder to link into.
    if (!RunOnHost({"/bin/ln", "-s", "-T", "--", UnixPath(target), UnixPath(link)}))
        throw std::runtime_error("cannot link " + link + " to " + target + ": ln failed or did not end within 30 s");
    const DWORD attributes = ::GetFileAttributesA(link.c_str());
    const DWORD wanted = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & wanted) != wanted)
        throw std::runtime_error(link + " is not a link to a folder");
}

bool RemoveDirectoryLink(const std::string& link) { return RunOnHost({"/bin/rm", "-f", "--", UnixPath(link)}); }

std::string HostDriveAlias(const std::string& path) {
    // The host names C: through the prefix's dosdevices/c:, a name no
    // Windows path may hold; the folder it leads to is the prefix's drive_c.
    char prefix[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableA("WINEPREFIX", prefix, sizeof prefix);
    if (length == 0 || length >= sizeof prefix || path.compare(0, 3, "C:\\") != 0)
        throw std::runtime_error("no host drive alias for " + path);
    std::string alias = std::string("Z:") + prefix + "/drive_c" + path.substr(2);
    for (char& c : alias) {
        if (c == '/') c = '\\';
    }
    return alias;
}

namespace {

// The final path that the system gives for an existing folder; empty when it
// gives none.
std::string FinalPath(const std::string& folder) {
    const vozora::ScopedFileHandle handle(::CreateFileA(folder.c_str(), 0,
                                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    char path[MAX_PATH] = "";
    if (!handle || ::GetFinalPathNameByHandleA(handle.get(), path, sizeof path, 0) >= sizeof path) return "";
    return path;
}

// Waits, bounded at 30 s, until the system names folder by root or, when
// named is false, no longer does; false when it did not.
bool AwaitNaming(const std::string& folder, const std::string& root, bool named) {
    const std::string byRoot = "\\\\?\\" + root + "\\";
    const DWORD start = ::GetTickCount();
    while ((FinalPath(folder) == byRoot) != named) {
        if (::GetTickCount() - start > 30000) return false;
        ::Sleep(50);
    }
    return true;
}

}  // namespace

MappedDrive::MappedDrive(const std::string& target) : target_(target) {
    const DWORD used = ::GetLogicalDrives();
    char letter = 'A';
    while (letter < 'C' && (used & (1u << (letter - 'A'))) != 0) ++letter;
    if (letter == 'C') throw std::runtime_error("no free drive letter before C:");
    root_ = std::string(1, letter) + ":";
    hostLink_ = HostDosDevices() + "/" + static_cast<char>(letter - 'A' + 'a') + ":";
    if (!RunOnHost({"/bin/ln", "-s", "-T", "--", UnixPath(target), hostLink_}))
        throw std::runtime_error("cannot map " + root_ + " to " + target);
    // A running program sees the drive only once Wine reads its drives anew.
    if (!AwaitNaming(target_, root_, true)) {
        RunOnHost({"/bin/rm", "-f", "--", hostLink_});
        AwaitNaming(target_, root_, false);
        throw std::runtime_error(target + " is not named by " + root_ + " after 30 s");
    }
}

MappedDrive::~MappedDrive() {
    if (!RunOnHost({"/bin/rm", "-f", "--", hostLink_}) || !AwaitNaming(target_, root_, false))
        std::fprintf(stderr, "%s could not be unmapped from %s, or still named it 30 s after\n", root_.c_str(),
                     target_.c_str());
}

}  // namespace vozora_test
