// Reference lookups: a file is read in at its first open and looked up from
// memory until its last open is closed.
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/windows_support.h"
#include "suite/divo32.h"

namespace {

constexpr std::size_t kValueLimit = 511;

struct OpenReference {
    std::string path;
    int opens;
    std::string content;
};

// The open files of this process; calls may come from several threads, and
// every use of the list holds the lock.
SRWLOCK g_openFilesLock = SRWLOCK_INIT;

std::vector<OpenReference>& OpenFiles() {
    static std::vector<OpenReference> files;
    return files;
}

// Paths name the same file without regard to letter case.
std::vector<OpenReference>::iterator FindOpen(const char* path) {
    std::vector<OpenReference>& files = OpenFiles();
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (::_stricmp(it->path.c_str(), path) == 0) return it;
    }
    return files.end();
}

bool ReadWhole(const char* path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// 1 and the value in out when object holds key; a value longer than the
// agreed 511 characters is not delivered.
int Lookup(std::string_view content, std::string_view object, std::string_view key, char* out) {
    bool inObject = false;
    while (!content.empty()) {
        const std::size_t newline = content.find('\n');
        std::string_view line = content.substr(0, newline);
        content = newline == std::string_view::npos ? std::string_view() : content.substr(newline + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            inObject = line.substr(1, line.size() - 2) == object;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inObject || equals == std::string_view::npos || line.substr(0, equals) != key) continue;
        const std::string_view value = line.substr(equals + 1);
        if (value.size() > kValueLimit) return 0;
        std::memcpy(out, value.data(), value.size());
        out[value.size()] = '\0';
        return 1;
    }
    return 0;
}

}  // namespace

int _ek_ld_31(const char* file) {
    if (file == nullptr) return 0;
    vozora::ScopedExclusiveLock lock(g_openFilesLock);
    const auto open = FindOpen(file);
    if (open != OpenFiles().end()) {
        ++open->opens;
        return 1;
    }
    std::string content;
    if (!ReadWhole(file, content)) return 0;
    OpenFiles().push_back(OpenReference{file, 1, std::move(content)});
    return 1;
}

int _ek_ld_10(const char* file, const char* object, const char* key, char* out, const char* options) {
    if (file == nullptr) return -1;
    if (object == nullptr || key == nullptr || out == nullptr || options == nullptr || options[0] != '\0') return 0;
    vozora::ScopedExclusiveLock lock(g_openFilesLock);
    const auto open = FindOpen(file);
    if (open == OpenFiles().end()) return -1;
    return Lookup(open->content, object, key, out);
}

int _ek_ld_33(const char* file) {
    if (file == nullptr) return 0;
    vozora::ScopedExclusiveLock lock(g_openFilesLock);
    const auto open = FindOpen(file);
    if (open == OpenFiles().end()) return 0;
    if (--open->opens == 0) OpenFiles().erase(open);
    return 1;
}
