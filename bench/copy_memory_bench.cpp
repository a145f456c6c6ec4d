// Peak working-set growth of CopyTreeEx from a tree of 100 files to one of
// 10,000. The trees are built by this program and copied by a fresh
// instance of it, so building them cannot raise the peak that is measured.
#include <cstdio>
#include <string>

#include "bench/harness.h"
#include "bench/scratch.h"
#include "platform/windows_support.h"
#include "tests/support/temp_dir.h"
#include "vozora.h"
#include <psapi.h>

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

// folders folders of files files of 1 KB each, below root.
void BuildTree(const std::string& root, int folders, int files) {
    bench::MakeFolder(root);
    for (int i = 0; i < folders; ++i) {
        const std::string folder = root + "\\part" + std::to_string(i);
        bench::MakeFolder(folder);
        bench::WriteFiles(folder, files, 1024, "data", "dat");
    }
}

// The system keeps this peak for the life of the process and never lowers it, so two readings in
// one process can only stay equal or rise.
double PeakWorkingSet() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    bench::Require(::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters) != FALSE,
                   "no memory counters");
    return static_cast<double>(counters.PeakWorkingSetSize);
}

// The destination gets its own name per tree, so the second copy never meets the first one's
// files. A refused copy or a wrong file count ends the process through Require with code 1.
void CopyAndCheck(const std::string& scratch, const std::string& tree, long files) {
    const std::string source = scratch + "\\" + tree;
    const std::string destination = scratch + "\\out-" + tree;
    bench::Require(
        CekFileLib::CopyTreeEx(source.c_str(), destination.c_str(), "*.dat;*.txt", "*.tmp;~*", 1, 0, 1) == 1 &&
            bench::MeasureTree(destination).files == files,
        "CopyTreeEx of " + source);
}

int Measure(const std::string& scratch) {
    // The small tree has to come first: after the 10,000 files the peak would already be high, and
    // the difference would come out near zero. Start-up memory is in both readings and cancels
    // out.
    CopyAndCheck(scratch, "files-100", 100);
    const double afterHundred = PeakWorkingSet();
    CopyAndCheck(scratch, "files-10000", 10000);
    const double afterTenThousand = PeakWorkingSet();
    std::printf("info copy-peak-growth peak after 100 files %.1f MB, after 10,000 files %.1f MB\n",
                afterHundred / kMegabyte, afterTenThousand / kMegabyte);
    // The value on this ratio line is a difference in megabytes, not a quotient; 100-files only
    // names the baseline.
    bench::ReportValue("copy-peak-growth", "vozora", "100-files", (afterTenThousand - afterHundred) / kMegabyte);
    return 0;
}

int RunMeasuringInstance(const std::string& scratch) {
    char self[MAX_PATH];
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string command = std::string("\"") + self + "\" measure \"" + scratch + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // The child inherits these handles, which needs the TRUE passed to CreateProcessA, so its
    // result lines land in this program's own output.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION child{};
    bench::Require(
        ::CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child) != FALSE,
        "cannot start " + command);
    vozora::ScopedKernelHandle process(child.hProcess);
    vozora::ScopedKernelHandle thread(child.hThread);
    ::WaitForSingleObject(child.hProcess, INFINITE);
    // Starts as failure, so an exit code that cannot be read does not count as success.
    DWORD code = 1;
    ::GetExitCodeProcess(child.hProcess, &code);
    return static_cast<int>(code);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "measure") return Measure(argv[2]);
    const std::string scratch = bench::FreshFolder("vozora-bench-memory");
    // 10 folders of 10 files, then 100 of 100; the folder names and totals must match those in
    // Measure.
    BuildTree(scratch + "\\files-100", 10, 10);
    BuildTree(scratch + "\\files-10000", 100, 100);
    std::fflush(stdout);
    const int code = RunMeasuringInstance(scratch);
    // Reached even when the child's checks fail, since they end only the child.
    vozora_test::RemoveTree(scratch);
    return code;
}
