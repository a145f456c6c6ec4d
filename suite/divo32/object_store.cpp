#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows_support.h"
#include "suite/divo32.h"

namespace {

struct Entry {
    std::string key;
    std::string value;
};

// The process's one object store: the file it is bound to and the entries
// as they stand in memory, committed or not.
struct Store {
    std::string path;
    std::vector<Entry> entries;
};

// Plain data, constant-initialised: no constructor runs at load time.
Store* g_store = nullptr;
SRWLOCK g_lock = SRWLOCK_INIT;

bool HoldsLineBreak(const char* text) { return std::strpbrk(text, "\r\n") != nullptr; }

Entry* Find(std::vector<Entry>& entries, const char* key) {
    for (Entry& entry : entries) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

void Put(std::vector<Entry>& entries, const std::string& key, const std::string& value) {
    if (Entry* entry = Find(entries, key.c_str())) {
        entry->value = value;
    } else {
        entries.push_back({key, value});
    }
}

// One "KEY=VALUE" per line; the key ends at the first "=". Lines without
// one, or with an empty key, carry no entry.
std::vector<Entry> Parse(const std::string& text) {
    std::vector<Entry> entries;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && equals > 0) Put(entries, line.substr(0, equals), line.substr(equals + 1));
        start = end + 1;
    }
    return entries;
}

// Reads the store's file; a file that does not exist is an empty store.
bool ReadStore(const std::string& path, std::vector<Entry>& entries) {
    // Sharing delete lets another process replace the file while we read.
    vozora::ScopedFileHandle file(::CreateFileA(path.c_str(), GENERIC_READ,
                                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) return false;
        entries.clear();
        return true;
    }
    std::string text;
    char chunk[4096];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr)) return false;
        if (got == 0) break;
        text.append(chunk, got);
    }
    entries = Parse(text);
    return true;
}

bool WriteWhole(HANDLE file, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        DWORD done = 0;
        const DWORD chunk = static_cast<DWORD>(text.size() - written > 65536 ? 65536 : text.size() - written);
        if (!::WriteFile(file, text.data() + written, chunk, &done, nullptr) || done == 0) return false;
        written += done;
    }
    return true;
}

// Writes a complete new file beside the store's file and moves it over the
// old one, so a reader sees either the old store or the new one.
bool WriteStore(const Store& store) {
    std::string text;
    for (const Entry& entry : store.entries) text += entry.key + "=" + entry.value + "\n";
    const std::string fresh = store.path + "." + std::to_string(::GetCurrentProcessId()) + ".new";
    bool written;
    {
        vozora::ScopedFileHandle file(
            ::CreateFileA(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return false;
        written = WriteWhole(file.get(), text);
    }
    if (written && ::MoveFileExA(fresh.c_str(), store.path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    ::DeleteFileA(fresh.c_str());
    return false;
}

}  // namespace

int l_obj_open(const char* path) {
    if (path == nullptr || *path == '\0') return 0;
    std::vector<Entry> entries;
    if (!ReadStore(path, entries)) return 0;
    Store* const bound = new Store{path, std::move(entries)};
    vozora::ScopedExclusiveLock lock(g_lock);
    delete g_store;
    g_store = bound;
    return 1;
}

void l_obj_close(void) {
    vozora::ScopedExclusiveLock lock(g_lock);
    delete g_store;
    g_store = nullptr;
}

int l_obj_set(const char* key, const char* value) {
    if (key == nullptr || value == nullptr || *key == '\0' || std::strchr(key, '=') != nullptr || HoldsLineBreak(key) ||
        HoldsLineBreak(value))
        return 0;
    vozora::ScopedExclusiveLock lock(g_lock);
    if (g_store == nullptr) return 0;
    Put(g_store->entries, key, value);
    return 1;
}

int l_obj_get(const char* key, char* out, int capacity) {
    if (key == nullptr || out == nullptr || capacity <= 0) return 0;
    vozora::ScopedExclusiveLock lock(g_lock);
    if (g_store == nullptr) return 0;
    const Entry* entry = Find(g_store->entries, key);
    if (entry == nullptr || entry->value.size() >= static_cast<std::size_t>(capacity)) return 0;
    std::memcpy(out, entry->value.c_str(), entry->value.size() + 1);
    return 1;
}

int l_obj_commit(int mode) {
    if (mode != 0) return 0;
    vozora::ScopedExclusiveLock lock(g_lock);
    if (g_store == nullptr) return 0;
    return WriteStore(*g_store) ? 1 : 0;
}

int l_obj_reload(void) {
    vozora::ScopedExclusiveLock lock(g_lock);
    if (g_store == nullptr) return 0;
    std::vector<Entry> entries;
    if (!ReadStore(g_store->path, entries)) return 0;
    g_store->entries = std::move(entries);
    return 1;
}
