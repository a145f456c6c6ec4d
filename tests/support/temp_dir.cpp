#include "tests/support/temp_dir.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tests/support/directory_link.h"
#include "tests/support/folder_entries.h"

namespace vozora_test {

namespace {

// Where each character of path begins, in the process's ANSI code page: the
// second byte of a two-byte character may be a backslash.
std::vector<std::size_t> CharacterStarts(const std::string& path) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < path.size(); i += ::IsDBCSLeadByte(static_cast<BYTE>(path[i])) ? 2 : 1)
        starts.push_back(i);
    return starts;
}

void MakeChain(const std::string& path) {
    for (std::size_t i : CharacterStarts(path)) {
        if (i >= 3 && path[i] == '\\') ::CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
    }
    ::CreateDirectoryA(path.c_str(), nullptr);
}

// Removes every link below path and, with `everything`, all the rest with
// path itself. Links never lead the removal elsewhere.
void Remove(const std::string& path, bool everything) {
    ForEachEntry(path, [everything](const std::string& child, const WIN32_FIND_DATAA& entry) {
        if (IsLinkEntry(entry)) {
            RemoveDirectoryLink(child);
        } else if (IsFolderEntry(entry)) {
            Remove(child, everything);
        } else if (everything) {
            // Each call costs a round trip to the Wine server: only a read-only mark is taken off first.
            if ((entry.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0)
                ::SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
            ::DeleteFileA(child.c_str());
        }
    });
    if (!everything) return;
    ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::RemoveDirectoryA(path.c_str());
}

}  // namespace

TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    char base[MAX_PATH];
    ::GetTempPathA(MAX_PATH, base);
    // Process ids come round again quickly, and a folder of an earlier
    // process may still be held by a child of it: take the next free name.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        char name[MAX_PATH];
        std::snprintf(name, sizeof name, "%svozora-test-%lu-%u", base, ::GetCurrentProcessId(), counter++);
        if (::CreateDirectoryA(name, nullptr)) {
            path_ = name;
            return;
        }
        if (::GetLastError() != ERROR_ALREADY_EXISTS) break;
        RemoveTree(name);
    }
    throw std::runtime_error(std::string("cannot create a test folder in ") + base);
}

TempDir::~TempDir() {
    // The links first: one whose target has gone is no longer listed as a link.
    Remove(path_, false);
    Remove(path_, true);
}

void TempDir::WriteFile(const std::string& relative, const std::string& bytes) const {
    const std::string full = *this / relative;
    std::size_t slash = 0;
    for (std::size_t i : CharacterStarts(full)) {
        if (full[i] == '\\') slash = i;
    }
    MakeChain(full.substr(0, slash));
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + full);
}

void TempDir::MakeDirs(const std::string& relative) const { MakeChain(*this / relative); }

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing " + path + ">";
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool FileExists(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool DirExists(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void RemoveTree(const std::string& path) { Remove(path, true); }

}  // namespace vozora_test
