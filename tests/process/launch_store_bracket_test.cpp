/*
 * Checks how launching a program is bracketed by the caller's object store: a waiting launch
 * commits the store first and reloads it after the child ends, unless the path names the cost
 * estimator. Each test starts with the file and the memory disagreeing about A, so the file shows
 * whether a commit happened and the value in memory shows whether a reload did. Copies of a helper
 * program act as children, and the launches they record show whether and when they ran.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "suite/divo32.h"
#include "tests/support/helper_processes.h"
#include "vozora.h"

namespace {

using vozora_test::CopyHelper;
using vozora_test::ReadFileBytes;
using vozora_test::ReadLaunches;
using vozora_test::TempDir;

// The caller's object store holds A=old in its file and A=new in memory,
// not yet committed.
class StoreBracket : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.WriteFile("store.txt", "A=old\n");
        ASSERT_EQ(l_obj_open(store_.c_str()), 1);
        ASSERT_EQ(l_obj_set("A", "new"), 1);
    }
    void TearDown() override { l_obj_close(); }

    // Asks the store in memory, whereas StoreFile reads the disk; comparing the two tells a commit
    // from a reload. The local buffer is copied into the returned string before it goes out of
    // scope.
    static std::string Value(const char* key) {
        char value[64];
        return l_obj_get(key, value, sizeof value) == 1 ? value : "<none>";
    }
    std::string StoreFile() const { return ReadFileBytes(store_); }

    // Must be declared before store_, whose initializer uses it. TearDown closes the store before
    // this member is destroyed.
    TempDir dir_;
    const std::string store_ = dir_ / "store.txt";
};

TEST_F(StoreBracket, CommitsBeforeAndReloadsAfterUnlessTheProgramIsTheCostEstimator) {
    const struct {
        const char* relative;
        bool exempt;
    } cases[] = {
        {"plain\\helper.exe", false},       {"upper\\REZIRI.EXE", true},  {"mixed\\ReZiri.Exe", true},
        {"reziri.exe.d\\helper.exe", true}, {"near\\reziri2.exe", false},
    };
    // Each round leaves file and memory changed, so the disagreement between old and new is set up
    // afresh: write the file, reload it, then set A in memory only.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        dir_.WriteFile("store.txt", "A=old\n");
        ASSERT_EQ(l_obj_reload(), 1);
        ASSERT_EQ(l_obj_set("A", "new"), 1);
        const std::string program = CopyHelper(dir_, c.relative);
        const std::string seen = dir_ / "seen.txt";
        // The child sleeps before it writes, so its entry is there only if
        // the call waited for its end before reloading.
        const std::string arguments =
            "--store-copy \"" + store_ + "\" \"" + seen + "\" --sleep 200 --store-append \"" + store_ + "\" CHILD=ran";
        // A writable copy of the path lets the check after the call show that its text was not
        // altered.
        char path[MAX_PATH];
        std::strcpy(path, program.c_str());

        EXPECT_NE(CekAppUtils::LaunchProcessWait(path, arguments.c_str()), 0);

        EXPECT_EQ(std::string(path), program);
        EXPECT_EQ(ReadLaunches(program).size(), 1u);
        // For plain\helper.exe the child sees the committed A=new, appends its line, and the
        // reload brings CHILD into memory. For an exempt path it sees A=old, and memory keeps
        // A=new without learning of CHILD.
        EXPECT_EQ(ReadFileBytes(seen), c.exempt ? "A=old\n" : "A=new\n");
        EXPECT_EQ(StoreFile(), c.exempt ? "A=old\nCHILD=ran\n" : "A=new\nCHILD=ran\n");
        EXPECT_EQ(Value("A"), "new");
        EXPECT_EQ(Value("CHILD"), c.exempt ? "<none>" : "ran");
    }
}

// Joins the two halves of the file time into one comparable number. A failure gives the largest
// value, so a missing file cannot pass for an early write.
unsigned long long LastWritten(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return ~0ull;
    return (static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32) |
           data.ftLastWriteTime.dwLowDateTime;
}

TEST_F(StoreBracket, CommitIsWrittenBeforeTheChildIsCreated) {
    const std::string program = CopyHelper(dir_, "helper.exe");
    ASSERT_NE(CekAppUtils::LaunchProcessWait(program.c_str(), "--exit 0"), 0);
    ASSERT_EQ(StoreFile(), "A=new\n");
    const std::vector<vozora_test::Launch> launches = ReadLaunches(program);
    ASSERT_EQ(launches.size(), 1u);
    // Equality is allowed because both events may fall on the same clock reading.
    EXPECT_LE(LastWritten(store_), launches[0].created);
}

TEST_F(StoreBracket, RefusedArgumentsStartNothingAndLeaveTheStoreAlone) {
    const std::string program = CopyHelper(dir_, "helper.exe");
    // Path and arguments together make 2045 characters; two quotes, a blank and the terminator
    // bring that to 2049, one above 2048. The next text does the same for 512. The subtraction is
    // unsigned, so the helper's path must stay shorter than 509 characters.
    const std::string tooLongForWait(2045 - program.size(), 'x');
    const std::string tooLongForDetached(509 - program.size(), 'x');
    const struct {
        const char* program;
        const char* arguments;
        bool refusedByWait;  // 509 characters still fit the waiting form
    } cases[] = {
        {nullptr, "", true},
        {"", "", true},
        {program.c_str(), nullptr, true},
        {program.c_str(), tooLongForWait.c_str(), true},
        {program.c_str(), tooLongForDetached.c_str(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program ? c.program : "(null)") + " / " +
                     (c.arguments ? std::to_string(std::strlen(c.arguments)) + " characters" : "(null)"));
        // The last case is skipped here because the waiting form would accept it, start the helper
        // and commit the store.
        if (c.refusedByWait) {
            EXPECT_EQ(CekAppUtils::LaunchProcessWait(c.program, c.arguments), 0);
        }
        EXPECT_EQ(CekAppUtils::LaunchProcess(c.program, c.arguments), 0u);
        EXPECT_EQ(StoreFile(), "A=old\n");
        EXPECT_EQ(Value("A"), "new");
    }
    ::Sleep(300);
    EXPECT_TRUE(ReadLaunches(program).empty());
}

TEST_F(StoreBracket, FailedStartHasCommittedAndStillReloads) {
    // The commit comes before the attempt to start, so the file changes although no child ever
    // runs.
    EXPECT_EQ(CekAppUtils::LaunchProcessWait((dir_ / "missing.exe").c_str(), ""), 0);
    EXPECT_EQ(StoreFile(), "A=new\n");
    EXPECT_EQ(Value("A"), "new");

    // With the file held open the commit cannot replace it, so only a reload
    // brings back the file's A=old.
    ASSERT_EQ(l_obj_set("A", "newer"), 1);
    {
        // Sharing only reads lets the store be read again but not written or replaced while the
        // handle is open.
        vozora::ScopedFileHandle holder(::CreateFileA(store_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(holder);
        EXPECT_EQ(CekAppUtils::LaunchProcessWait((dir_ / "missing.exe").c_str(), ""), 0);
    }
    EXPECT_EQ(StoreFile(), "A=new\n");
    EXPECT_EQ(Value("A"), "new");
}

// The name alone decides, even for a program that does not exist. A commit would have put A=new in
// the file, and a reload would have brought A=old into memory; neither may show.
TEST_F(StoreBracket, FailedStartOfTheCostEstimatorTouchesNoStore) {
    EXPECT_EQ(CekAppUtils::LaunchProcessWait((dir_ / "reziri.exe").c_str(), ""), 0);
    EXPECT_EQ(StoreFile(), "A=old\n");
    EXPECT_EQ(Value("A"), "new");
}

}  // namespace
