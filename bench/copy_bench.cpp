// Tree copying: CopyTreeEx with lists against xcopy and a bare
// FindFirstFileA / CopyFileA / CreateDirectoryA loop, on a tree of many
// small files and on one of fewer large files; for growth, each of them and
// the one-level CopyTree at sizes a decade apart.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/harness.h"
#include "bench/scratch.h"
#include "platform/windows_support.h"
#include "tests/support/temp_dir.h"
#include "vozora.h"

namespace {

// 2,000 files of 4 KB in three levels: 100 at the top, 40 in each of 10
// folders, 15 in each of their 100 subfolders.
void BuildSmallTree(const std::string& root) {
    bench::MakeFolder(root);
    bench::WriteFiles(root, 80, 4096, "data", "dat");
    bench::WriteFiles(root, 20, 4096, "note", "txt");
    for (int i = 0; i < 10; ++i) {
        const std::string level1 = root + "\\unit" + std::to_string(i);
        bench::MakeFolder(level1);
        bench::WriteFiles(level1, 40, 4096, "data", "dat");
        for (int j = 0; j < 10; ++j) {
            const std::string level2 = level1 + "\\case" + std::to_string(j);
            bench::MakeFolder(level2);
            bench::WriteFiles(level2, 15, 4096, "data", "dat");
        }
    }
}

void BuildLargeTree(const std::string& root) {
    bench::MakeFolder(root);
    bench::WriteFiles(root, 100, 1 << 20, "model", "dat");
}

constexpr int kFilesPerLeaf = 20;
constexpr int kFanOut = 10;

// files files of 4 KB (a multiple of 20), 20 to a folder with ten folders to
// each level above them, so that only the tree grows with the count, never a
// single folder.
void BuildSpreadTree(const std::string& root, int files) {
    bench::MakeFolder(root);
    if (files <= kFilesPerLeaf) {
        bench::WriteFiles(root, files * 4 / 5, 4096, "data", "dat");
        bench::WriteFiles(root, files / 5, 4096, "note", "txt");
        return;
    }
    for (int i = 0; i < kFanOut; ++i) BuildSpreadTree(root + "\\part" + std::to_string(i), files / kFanOut);
}

// As many two-character names as CopyTree's subfolder list holds, each with
// its line feed, beside the list's terminator.
constexpr int kSubfolderListCapacity = 2048;
constexpr int kMostSubfolders = (kSubfolderListCapacity - 1) / 3;

// Two files of 4 KB at the top and in each of subfolders subfolders.
void BuildOneLevelTree(const std::string& root, int subfolders) {
    static const char kSymbols[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    bench::MakeFolder(root);
    bench::WriteFiles(root, 2, 4096, "data", "dat");
    for (int i = 0; i < subfolders; ++i) {
        const std::string folder = root + "\\" + kSymbols[i / 36] + kSymbols[i % 36];
        bench::MakeFolder(folder);
        bench::WriteFiles(folder, 2, 4096, "data", "dat");
    }
}

// What a programmer writes without the library: no lists, no checks.
void FloorCopy(const char* source, const char* destination) {
    ::CreateDirectoryA(destination, nullptr);
    char pattern[MAX_PATH];
    std::snprintf(pattern, sizeof pattern, "%s\\*", source);
    WIN32_FIND_DATAA entry;
    HANDLE listing = ::FindFirstFileA(pattern, &entry);
    if (listing == INVALID_HANDLE_VALUE) return;
    do {
        if (std::strcmp(entry.cFileName, ".") == 0 || std::strcmp(entry.cFileName, "..") == 0) continue;
        char from[MAX_PATH];
        char to[MAX_PATH];
        std::snprintf(from, sizeof from, "%s\\%s", source, entry.cFileName);
        std::snprintf(to, sizeof to, "%s\\%s", destination, entry.cFileName);
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            FloorCopy(from, to);
        } else {
            ::CopyFileA(from, to, FALSE);
        }
    } while (::FindNextFileA(listing, &entry));
    ::FindClose(listing);
}

bool RunXcopy(const std::string& source, const std::string& destination) {
    char system[MAX_PATH];
    ::GetSystemDirectoryA(system, MAX_PATH);
    std::string command =
        std::string("\"") + system + "\\xcopy.exe\" \"" + source + "\" \"" + destination + "\" /E /I /Y /Q";
    // Its "N File(s) copied" line would mix with the results.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    vozora::ScopedFileHandle nul(
        ::CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nul.get();
    startup.hStdOutput = nul.get();
    startup.hStdError = nul.get();
    PROCESS_INFORMATION child{};
    if (!::CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child))
        return false;
    vozora::ScopedKernelHandle process(child.hProcess);
    vozora::ScopedKernelHandle thread(child.hThread);
    ::WaitForSingleObject(child.hProcess, INFINITE);
    DWORD code = 1;
    ::GetExitCodeProcess(child.hProcess, &code);
    return code == 0;
}

// Times one way of copying source to a fresh destination and checks that
// all of it arrived; the destination is removed afterwards, untimed.
bench::Contender CopyContender(const std::string& name, const std::string& source, const std::string& destination,
                               bool (*copy)(const std::string&, const std::string&)) {
    const bench::TreeSize expected = bench::MeasureTree(source);
    return {name, [=](int run) {
                const bench::Stopwatch watch;
                const bool copied = copy(source, destination);
                const double seconds = watch.Seconds();
                const bench::TreeSize arrived = bench::MeasureTree(destination);
                bench::Require(copied && arrived.files == expected.files && arrived.bytes == expected.bytes,
                               name + " did not copy " + source + " in round " + std::to_string(run) + ": " +
                                   (copied ? "it said it had" : "it said it had not") + ", " +
                                   std::to_string(arrived.files) + " of " + std::to_string(expected.files) +
                                   " files arrived");
                vozora_test::RemoveTree(destination);
                // What is left would pass for the next contender's work.
                bench::Require(::GetFileAttributesA(destination.c_str()) == INVALID_FILE_ATTRIBUTES,
                               "the copy of " + source + " could not be removed after " + name);
                return seconds;
            }};
}

bool FloorCopies(const std::string& from, const std::string& to) {
    FloorCopy(from.c_str(), to.c_str());
    return true;
}

// vozora, xcopy and the floor copying source to destination; vozora with
// CopyTreeEx, or with the one-level CopyTree.
std::vector<bench::Contender> CopyContenders(const std::string& source, const std::string& destination,
                                             bool oneLevel = false) {
    const auto withLists = [](const std::string& from, const std::string& to) {
        return CekFileLib::CopyTreeEx(from.c_str(), to.c_str(), "*.dat;*.txt", "*.tmp;~*", 1, 0, 1) == 1;
    };
    const auto simple = [](const std::string& from, const std::string& to) {
        return CekFileLib::CopyTree(from.c_str(), to.c_str()) == 1;
    };
    return {CopyContender("vozora", source, destination, oneLevel ? +simple : +withLists),
            CopyContender("xcopy", source, destination, RunXcopy),
            CopyContender("floor", source, destination, FloorCopies)};
}

// A size of a growth case (files, megabytes or subfolders: the items of its
// work) and its runs.
struct GrowthSize {
    int size;
    int runs;
};

// One growth step per size: the tree that build makes of that size, copied
// by every contender.
void CompareCopyGrowth(const std::string& caseName, const std::string& scratch, const std::vector<GrowthSize>& sizes,
                       void (*build)(const std::string&, int), bool oneLevel = false) {
    std::vector<bench::Step> steps;
    for (const GrowthSize& size : sizes) {
        const std::string source = scratch + "\\" + caseName + "-" + std::to_string(size.size);
        build(source, size.size);
        steps.push_back({size.size, static_cast<double>(size.size), size.runs,
                         CopyContenders(source, scratch + "\\out-" + std::to_string(size.size), oneLevel)});
    }
    bench::CompareGrowth(caseName, steps);
}

// A few large files: four that share megabytes megabytes.
void BuildLargeFiles(const std::string& root, int megabytes) {
    bench::MakeFolder(root);
    bench::WriteFiles(root, 4, static_cast<std::size_t>(megabytes / 4) << 20, "model", "dat");
}

}  // namespace

// Usage: bench_copy [small|large|growth|growth-small|growth-large|growth-tree]
// (small and large without an argument; growth is all three growth cases)
int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    const auto wanted = [&only](const std::string& what) {
        if (only.empty()) return what == "small" || what == "large";
        return only == what || (only == "growth" && what.rfind("growth-", 0) == 0);
    };
    const std::string scratch = bench::FreshFolder("vozora-bench-copy");
    if (wanted("small")) {
        BuildSmallTree(scratch + "\\small");
        bench::Require(bench::MeasureTree(scratch + "\\small").files == 2000, "small tree");
        bench::Compare("copy-small", CopyContenders(scratch + "\\small", scratch + "\\out"), 18);
    }
    if (wanted("large")) {
        BuildLargeTree(scratch + "\\large");
        bench::Compare("copy-large", CopyContenders(scratch + "\\large", scratch + "\\out"), 42);
    }
    if (wanted("growth-small")) {
        CompareCopyGrowth("copy-small", scratch, {{200, 42}, {2000, 24}, {20000, 12}}, BuildSpreadTree);
    }
    if (wanted("growth-large")) {
        CompareCopyGrowth("copy-large", scratch, {{4, 84}, {40, 18}, {400, 12}}, BuildLargeFiles);
    }
    if (wanted("growth-tree")) {
        CompareCopyGrowth("copytree", scratch, {{10, 18}, {100, 12}, {kMostSubfolders, 6}}, BuildOneLevelTree, true);
    }
    vozora_test::RemoveTree(scratch);
    return 0;
}
