/*
 * Prepares folders and files of a chosen count and size, and totals what a folder tree holds.
 * FreshFolder deletes any old tree before MakeFolder runs, and WriteFiles then adds new files to
 * such a folder. Each Windows call's result goes to Require with a message.
 */
#include "bench/scratch.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/harness.h"
#include "platform/windows_support.h"
#include "tests/support/folder_entries.h"
#include "tests/support/temp_dir.h"

namespace bench {

using vozora_test::ForEachEntry;
using vozora_test::IsFolderEntry;
using vozora_test::RemoveTree;

std::string FreshFolder(const std::string& name) {
    char temp[MAX_PATH];
    Require(::GetTempPathA(MAX_PATH, temp) != 0, "no temp directory");
    const char* base = std::getenv("VOZORA_BENCH_SCRATCH");
    // GetTempPathA ends its result with a backslash, so only the environment's folder gets one
    // added; an empty variable counts as unset.
    const std::string path = (base != nullptr && *base != '\0' ? std::string(base) + "\\" : std::string(temp)) + name;
    RemoveTree(path);
    MakeFolder(path);
    return path;
}

void MakeFolder(const std::string& path) {
    // Creates only the last folder of path, so its parent must exist already.
    Require(::CreateDirectoryA(path.c_str(), nullptr) != FALSE, "cannot create " + path);
}

void WriteFiles(const std::string& folder, int count, std::size_t size, const std::string& prefix,
                const std::string& ext) {
    std::vector<char> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 26);
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "\\%s%04d.%s", prefix.c_str(), i, ext.c_str());
        const std::string path = folder + name;
        // CREATE_NEW fails on an existing name, so repeating a prefix and ext needs a fresh
        // folder.
        vozora::ScopedFileHandle file(
            ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        Require(static_cast<bool>(file), "cannot create " + path);
        DWORD written = 0;
        Require(::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(size), &written, nullptr) != FALSE &&
                    written == size,
                "cannot write " + path);
    }
}

TreeSize MeasureTree(const std::string& root) {
    TreeSize size;
    ForEachEntry(root, [&size](const std::string& child, const WIN32_FIND_DATAA& entry) {
        if (IsFolderEntry(entry)) {
            const TreeSize below = MeasureTree(child);
            size.files += below.files;
            size.bytes += below.bytes;
        } else {
            size.files += 1;
            // Widened before the shift, which a 32-bit value has no room for: high 1 and low 5
            // give 4294967301.
            size.bytes += (static_cast<long long>(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow;
        }
    });
    return size;
}

}  // namespace bench
