#include <gtest/gtest.h>

#include <string>

#include "platform/windows_support.h"
#include "suite/divo32.h"
#include "tests/support/module_imports.h"
#include "tests/support/temp_dir.h"

namespace {

using vozora_test::ReadFileBytes;
using vozora_test::TempDir;

std::string Value(const char* key) {
    char value[64];
    return l_obj_get(key, value, sizeof value) == 1 ? value : "<none>";
}

// The store's file: which of its lines are entries, which paths are an empty
// store_, and a commit or reload that cannot reach it.
class ObjectStoreFile : public ::testing::Test {
protected:
    void TearDown() override { l_obj_close(); }

    // Whether a commit left its new file beside the store.
    bool NewFileLeft() const {
        WIN32_FIND_DATAA entry;
        const vozora::ScopedFindHandle find(::FindFirstFileA((dir_ / "*.new").c_str(), &entry));
        return static_cast<bool>(find);
    }

    TempDir dir_;
    const std::string store_ = dir_ / "store.txt";
};

TEST_F(ObjectStoreFile, OnlyLinesWithAKeyBeforeTheirFirstEqualsSignAreEntries) {
    dir_.WriteFile("store.txt",
                   "A=file\r\n"
                   "no separator\n"
                   "=empty key\n"
                   "\n"
                   "\r\n"
                   "B=b=c\n"
                   "A=again\n"
                   "C=\n"
                   "last=no line end");
    ASSERT_EQ(l_obj_open(store_.c_str()), 1);
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"A", "again"},
        {"B", "b=c"},
        {"C", ""},
        {"last", "no line end"},
        {"no separator", "<none>"},
        {"", "<none>"},
        {"=empty key", "<none>"},
        {"\r", "<none>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Value(c.key), c.value);
    }
    // A later line of a key changes its entry where it stands.
    ASSERT_EQ(l_obj_commit(0), 1);
    EXPECT_EQ(ReadFileBytes(store_), "A=again\nB=b=c\nC=\nlast=no line end\n");
}

TEST_F(ObjectStoreFile, AMissingFileOrFolderIsAnEmptyStoreAndAFolderNoStore) {
    for (const std::string& path : {store_, dir_ / "missing\\store.txt"}) {
        SCOPED_TRACE(path);
        ASSERT_EQ(l_obj_open(path.c_str()), 1);
        EXPECT_EQ(Value("A"), "<none>");
        ASSERT_EQ(l_obj_set("A", "1"), 1);
        EXPECT_EQ(Value("A"), "1");
    }
    dir_.MakeDirs("folder");
    EXPECT_EQ(l_obj_open((dir_ / "folder").c_str()), 0);
    // The store bound before stays bound.
    EXPECT_EQ(Value("A"), "1");
}

TEST_F(ObjectStoreFile, ACommitOrReloadThatCannotReachTheFileKeepsTheStore) {
    ASSERT_EQ(l_obj_open(store_.c_str()), 1);
    ASSERT_EQ(l_obj_set("A", "memory"), 1);
    // A folder now stands where the store's file goes.
    dir_.MakeDirs("store.txt");
    EXPECT_EQ(l_obj_commit(0), 0);
    EXPECT_FALSE(NewFileLeft());
    EXPECT_EQ(l_obj_reload(), 0);
    EXPECT_EQ(Value("A"), "memory");
}

// A disk that fails every read.
BOOL WINAPI FailRead(HANDLE, LPVOID, DWORD, LPDWORD, LPOVERLAPPED) {
    ::SetLastError(ERROR_READ_FAULT);
    return FALSE;
}

TEST_F(ObjectStoreFile, AFileThatCannotBeReadBindsNothingAndReloadsNothing) {
    dir_.WriteFile("store.txt", "A=file\n");
    dir_.WriteFile("other.txt", "B=other\n");
    ASSERT_EQ(l_obj_open(store_.c_str()), 1);
    ASSERT_EQ(l_obj_set("A", "memory"), 1);
    {
        const vozora_test::ImportReplacement read(::GetModuleHandleA("divo32.dll"), "KERNEL32.dll", "ReadFile",
                                                  reinterpret_cast<void*>(&FailRead));
        ASSERT_NE(read.original(), nullptr) << "divo32.dll imports no ReadFile";
        EXPECT_EQ(l_obj_reload(), 0);
        EXPECT_EQ(l_obj_open((dir_ / "other.txt").c_str()), 0);
    }
    EXPECT_EQ(Value("A"), "memory");
    EXPECT_EQ(Value("B"), "<none>");
}

TEST_F(ObjectStoreFile, AnEmptyValueFitsOneByte) {
    ASSERT_EQ(l_obj_open(store_.c_str()), 1);
    ASSERT_EQ(l_obj_set("E", ""), 1);
    char out[2] = {'#', '#'};
    EXPECT_EQ(l_obj_get("E", out, 1), 1);
    EXPECT_EQ(std::string(out, 2), std::string("\0#", 2));
}

}  // namespace
