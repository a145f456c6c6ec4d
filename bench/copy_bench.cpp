// Tree copying: CopyTreeEx with lists against xcopy and a bare
// FindFirstFileA / CopyFileA / CreateDirectoryA loop, on a tree of many
// small files and on one of fewer large files.
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/harness.h"
#include "bench/scratch.h"
#include "tests/support/temp_dir.h"
#include "vozora.h"
#include "platform/windows_support.h"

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
    std::string command = std::string("\"") + system + "\\xcopy.exe\" \"" + source + "\" \"" + destination +
                          "\" /E /I /Y /Q";
    // Its "N File(s) copied" line would mix with the results.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    vozora::ScopedFileHandle nul(::CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                               OPEN_EXISTING, 0, nullptr));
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
bench::Contender CopyContender(const std::string& name, const std::string& source,
                               const std::string& destination, bool (*copy)(const std::string&, const std::string&)) {
    return {name, [=](int) {
                const bench::TreeSize expected = bench::MeasureTree(source);
                const bench::Stopwatch watch;
                const bool copied = copy(source, destination);
                const double seconds = watch.Seconds();
                const bench::TreeSize arrived = bench::MeasureTree(destination);
                bench::Require(copied && arrived.files == expected.files && arrived.bytes == expected.bytes,
                               name + " did not copy " + source);
                vozora_test::RemoveTree(destination);
                return seconds;
            }};
}

void CompareCopies(const std::string& caseName, const std::string& source, const std::string& destination,
                   int runs) {
    bench::Compare(caseName,
                   {CopyContender("vozora", source, destination,
                                  [](const std::string& from, const std::string& to) {
                                      return CekFileLib::CopyTreeEx(from.c_str(), to.c_str(), "*.dat;*.txt",
                                                                    "*.tmp;~*", 1, 0, 1) == 1;
                                  }),
                    CopyContender("xcopy", source, destination, RunXcopy),
                    CopyContender("floor", source, destination,
                                  [](const std::string& from, const std::string& to) {
                                      FloorCopy(from.c_str(), to.c_str());
                                      return true;
                                  })},
                   runs);
}

}  // namespace

// Usage: bench_copy [small|large]   (both without an argument)
int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    const std::string scratch = bench::FreshFolder("vozora-bench-copy");
    if (only.empty() || only == "small") {
        BuildSmallTree(scratch + "\\small");
        bench::Require(bench::MeasureTree(scratch + "\\small").files == 2000, "small tree");
        CompareCopies("copy-small", scratch + "\\small", scratch + "\\out", 15);
    }
    if (only.empty() || only == "large") {
        BuildLargeTree(scratch + "\\large");
        CompareCopies("copy-large", scratch + "\\large", scratch + "\\out", 41);
    }
    vozora_test::RemoveTree(scratch);
    return 0;
}
