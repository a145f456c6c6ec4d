// Faults in the middle of a filtered tree copy: a source file that cannot be
// read or that disappears, a read-only or held destination file, a folder in
// the place of a destination file, a destination folder that cannot be made.
// The walk reports them by its result (the first failure with stop-on-error,
// else the last operation), copies every other file and leaves every file it
// did not copy as it was.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/windows_support.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tree_inspection.h"
#include "vozora.h"

namespace {

using vozora_test::DirExists;
using vozora_test::ListingOrder;
using vozora_test::ReadFileBytes;
using vozora_test::TempDir;
using vozora_test::TreeBelow;

// A file's content, or for a large one its size and a digest.
std::string Content(const std::string& path) {
    const std::string bytes = ReadFileBytes(path);
    if (bytes.size() <= 256) return bytes;
    return std::to_string(bytes.size()) + " bytes #" + std::to_string(std::hash<std::string>()(bytes));
}

// Every entry below root: a file's content and read-only mark, or a folder.
using Snapshot = std::map<std::string, std::string>;

Snapshot Take(const std::string& root) {
    Snapshot snapshot;
    for (const std::string& entry : TreeBelow(root)) {
        const std::string path = root + "\\" + entry;
        if (entry.back() == '\\') {
            snapshot[entry] = "<folder>";
            continue;
        }
        const bool readOnly = (::GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY) != 0;
        snapshot[entry] = Content(path) + (readOnly ? " (read-only)" : "");
    }
    return snapshot;
}

std::string Join(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "\\" + name;
}

// The source's files in the order the walk meets them.
void FilesInWalkOrder(const std::string& root, const std::string& folder, std::vector<std::string>& files) {
    for (const std::string& name : ListingOrder(Join(root, folder))) {
        const std::string relative = Join(folder, name);
        if (DirExists(root + "\\" + relative)) {
            FilesInWalkOrder(root, relative, files);
        } else {
            files.push_back(relative);
        }
    }
}

// What the walk must give when the copies of `failing` fail: the result of
// the last operation of each folder, or 0 at once with stop-on-error.
int ExpectedWalk(const std::string& root, const std::string& folder, const std::set<std::string>& failing,
                 bool stopOnError, std::set<std::string>& copied) {
    int result = 1;
    for (const std::string& name : ListingOrder(Join(root, folder))) {
        const std::string relative = Join(folder, name);
        if (DirExists(root + "\\" + relative)) {
            result = ExpectedWalk(root, relative, failing, stopOnError, copied);
        } else {
            result = failing.count(relative) != 0 ? 0 : 1;
            if (result == 1) copied.insert(relative);
        }
        if (stopOnError && result == 0) return 0;
    }
    return result;
}

enum class Fault {
    LockedSource,
    ReadOnlyDestination,
    LockedDestination,
    FolderInTheWay,
    BlockedFolder,
    VanishingSource
};

// Whether this system's file copy refuses to replace a read-only file, as
// Windows does. Wine run by root writes through the mark.
bool SystemSparesReadOnlyFiles() {
    TempDir probe;
    probe.WriteFile("from", "new");
    probe.WriteFile("to", "old");
    const std::string to = probe / "to";
    ::SetFileAttributesA(to.c_str(), FILE_ATTRIBUTE_READONLY);
    return !::CopyFileA((probe / "from").c_str(), to.c_str(), FALSE) && ReadFileBytes(to) == "old";
}
enum class Target { Second, Last };

struct FaultCase {
    const char* name;
    Fault fault;
    Target target;  // which file, in walk order, meets the fault
    bool stopOnError;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class TreeCopyFaults : public ::testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override {
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "sub\\x.txt", "sub\\y.txt"}) {
            temp_.WriteFile(std::string("src\\") + name, std::string("new ") + name);
            temp_.WriteFile(std::string("out\\") + name, std::string("old ") + name);
        }
        source_ = temp_ / "src";
        destination_ = temp_ / "out";
    }

    // The file that meets the fault, and the copies that then fail. A
    // vanishing file must lie in the top folder, after the large file whose
    // copy signals that the walk has its listing.
    std::string TargetOf(const FaultCase& c, const std::vector<std::string>& order) const {
        if (c.fault == Fault::BlockedFolder) return "sub\\x.txt";
        if (c.fault != Fault::VanishingSource) return c.target == Target::Last ? order.back() : order[1];
        const std::vector<std::string> top = TopLevelFiles(order);
        return c.target == Target::Last ? top.back() : top[1];
    }

    static std::vector<std::string> TopLevelFiles(const std::vector<std::string>& order) {
        std::vector<std::string> top;
        for (const std::string& file : order) {
            if (file.find('\\') == std::string::npos) top.push_back(file);
        }
        return top;
    }

    static std::set<std::string> FailingFor(const FaultCase& c, const std::string& target) {
        if (c.fault == Fault::BlockedFolder) return {"sub\\x.txt", "sub\\y.txt"};
        return {target};
    }

    // Copies the tree with the fault in place.
    int CopyWithFault(const FaultCase& c, const std::string& target, const std::vector<std::string>& order) {
        switch (c.fault) {
            case Fault::LockedSource: {
                // Opened by another program with no sharing: the walk cannot read it.
                vozora::ScopedFileHandle lock(::CreateFileA((source_ + "\\" + target).c_str(), GENERIC_READ, 0, nullptr,
                                                            OPEN_EXISTING, 0, nullptr));
                EXPECT_TRUE(lock);
                return Copy(c);
            }
            case Fault::ReadOnlyDestination:
                ::SetFileAttributesA((destination_ + "\\" + target).c_str(), FILE_ATTRIBUTE_READONLY);
                return Copy(c);
            case Fault::LockedDestination: {
                // Held open by another program with no sharing: it cannot be replaced.
                vozora::ScopedFileHandle lock(::CreateFileA((destination_ + "\\" + target).c_str(), GENERIC_READ, 0,
                                                            nullptr, OPEN_EXISTING, 0, nullptr));
                EXPECT_TRUE(lock);
                return Copy(c);
            }
            case Fault::FolderInTheWay:
            case Fault::BlockedFolder:
                return Copy(c);
            case Fault::VanishingSource:
                return CopyWhileRemoving(c, TopLevelFiles(order).front(), target);
        }
        return -1;
    }

    int Copy(const FaultCase& c) {
        return CekFileLib::CopyTreeEx(source_.c_str(), destination_.c_str(), nullptr, nullptr, 1, 0,
                                      c.stopOnError ? 1 : 0);
    }

    // Another thread removes the target as soon as the walk starts copying
    // the large file, listed before it: the walk then meets an entry of its
    // listing that is no longer there.
    int CopyWhileRemoving(const FaultCase& c, const std::string& large, const std::string& target) {
        const std::string signal = destination_ + "\\" + large;
        std::atomic<bool> removed{false};
        std::thread remover([&] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (::GetFileAttributesA(signal.c_str()) == INVALID_FILE_ATTRIBUTES &&
                   std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            removed = ::DeleteFileA((source_ + "\\" + target).c_str()) != FALSE;
        });
        const int result = Copy(c);
        remover.join();
        EXPECT_TRUE(removed);
        EXPECT_NE(ReadFileBytes(destination_ + "\\" + target), "new " + target)
            << "the walk copied the target before it was removed";
        return result;
    }

    TempDir temp_;
    std::string source_;
    std::string destination_;
};

TEST_P(TreeCopyFaults, ReportTheFailureCopyTheRestAndKeepWhatWasNotCopied) {
    const FaultCase& c = GetParam();
    if (c.fault == Fault::ReadOnlyDestination && !SystemSparesReadOnlyFiles())
        GTEST_SKIP() << "this system's file copy replaces read-only files (Wine run by root), and the walk "
                        "leaves that decision to the system's file copy";
    std::vector<std::string> order;
    FilesInWalkOrder(source_, "", order);
    const std::string target = TargetOf(c, order);
    if (c.fault == Fault::FolderInTheWay) {
        // No file copy replaces a folder, whoever runs it: the refusal that
        // a read-only file meets where Wine is not run by root.
        ::DeleteFileA((destination_ + "\\" + target).c_str());
        temp_.WriteFile("out\\" + target + "\\kept.txt", "kept");
    }
    if (c.fault == Fault::BlockedFolder) {
        // A file where the walk would make the folder "sub".
        vozora_test::RemoveTree(destination_ + "\\sub");
        temp_.WriteFile("out\\sub", "blocker");
    }
    if (c.fault == Fault::VanishingSource) {
        // The large file's copy must not exist beforehand: its appearance is the signal.
        const std::string large = TopLevelFiles(order).front();
        ::DeleteFileA((destination_ + "\\" + large).c_str());
        temp_.WriteFile("src\\" + large, std::string(64 << 20, 'L'));
    }
    // The walk as it must go over the listing as it stands before the fault.
    std::set<std::string> copied;
    const int expected = ExpectedWalk(source_, "", FailingFor(c, target), c.stopOnError, copied);
    Snapshot destinationAfter = Take(destination_);
    for (const std::string& file : copied) destinationAfter[file] = Content(source_ + "\\" + file);
    if (c.fault == Fault::ReadOnlyDestination) destinationAfter[target] += " (read-only)";
    Snapshot sourceAfter = Take(source_);
    if (c.fault == Fault::VanishingSource) sourceAfter.erase(target);

    EXPECT_EQ(CopyWithFault(c, target, order), expected);
    EXPECT_EQ(Take(destination_), destinationAfter);
    EXPECT_EQ(Take(source_), sourceAfter);
    EXPECT_EQ(copied.count(target), 0u);
}

// With the fault at the second file the walk goes on to succeed after it;
// at the last file the failure is the last operation.
INSTANTIATE_TEST_SUITE_P(
    Faults, TreeCopyFaults,
    ::testing::Values(FaultCase{"LockedSecond", Fault::LockedSource, Target::Second, false},
                      FaultCase{"LockedLast", Fault::LockedSource, Target::Last, false},
                      FaultCase{"LockedSecondStopping", Fault::LockedSource, Target::Second, true},
                      FaultCase{"ReadOnlySecond", Fault::ReadOnlyDestination, Target::Second, false},
                      FaultCase{"ReadOnlyLast", Fault::ReadOnlyDestination, Target::Last, false},
                      FaultCase{"ReadOnlySecondStopping", Fault::ReadOnlyDestination, Target::Second, true},
                      FaultCase{"HeldSecond", Fault::LockedDestination, Target::Second, false},
                      FaultCase{"HeldLast", Fault::LockedDestination, Target::Last, false},
                      FaultCase{"HeldSecondStopping", Fault::LockedDestination, Target::Second, true},
                      FaultCase{"FolderInTheWaySecond", Fault::FolderInTheWay, Target::Second, false},
                      FaultCase{"FolderInTheWayLast", Fault::FolderInTheWay, Target::Last, false},
                      FaultCase{"FolderInTheWaySecondStopping", Fault::FolderInTheWay, Target::Second, true},
                      FaultCase{"BlockedFolder", Fault::BlockedFolder, Target::Second, false},
                      FaultCase{"BlockedFolderStopping", Fault::BlockedFolder, Target::Second, true},
                      FaultCase{"VanishingSecond", Fault::VanishingSource, Target::Second, false},
                      FaultCase{"VanishingLast", Fault::VanishingSource, Target::Last, false},
                      FaultCase{"VanishingSecondStopping", Fault::VanishingSource, Target::Second, true}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace
