#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "suite/divo32.h"
#include "tests/support/temp_dir.h"

namespace {

using vozora_test::FileExists;
using vozora_test::ReadFileBytes;
using vozora_test::TempDir;

class ObjectStore : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so an open store does not leak into the next test.
    void TearDown() override { l_obj_close(); }

    static std::string Value(const char* key) {
        char value[64];
        return l_obj_get(key, value, sizeof value) == 1 ? value : "<none>";
    }

    TempDir dir_;
    const std::string store_ = dir_ / "store.txt";
};

TEST_F(ObjectStore, MissingFileIsAnEmptyStoreAndCommitWritesOneLinePerEntry) {
    ASSERT_EQ(l_obj_open(store_.c_str()), 1);
    EXPECT_EQ(Value("A"), "<none>");
    ASSERT_EQ(l_obj_set("A", "1"), 1);
    ASSERT_EQ(l_obj_set("PATH", "C:\\x=y"), 1);
    ASSERT_EQ(l_obj_set("A", "2"), 1);
    EXPECT_FALSE(FileExists(store_));
    ASSERT_EQ(l_obj_commit(0), 1);
    // Setting A twice leaves one entry with the later value, and an equals sign inside a value is
    // written as it is.
    EXPECT_EQ(ReadFileBytes(store_), "A=2\nPATH=C:\\x=y\n");
    // The new file replaced the old one; nothing is left beside it.
    WIN32_FIND_DATAA entry;
    vozora::ScopedFindHandle find(::FindFirstFileA((dir_ / "*.new").c_str(), &entry));
    EXPECT_FALSE(find);
}

// The file is written in pieces of at most 64 KiB; a store whose last piece
// is a single byte, or that fills its pieces exactly, commits like any other.
TEST_F(ObjectStore, CommitsStoresOfEveryLengthAroundTheWritePieces) {
    for (std::size_t length : {65535u, 65536u, 65537u, 131072u, 131073u}) {
        SCOPED_TRACE(length);
        // "K=" + value + "\n" is the whole file.
        const std::string value(length - 3, 'v');
        ASSERT_EQ(l_obj_open(store_.c_str()), 1);
        ASSERT_EQ(l_obj_set("K", value.c_str()), 1);
        ASSERT_EQ(l_obj_commit(0), 1);
        EXPECT_EQ(ReadFileBytes(store_), "K=" + value + "\n");
        l_obj_close();
        ASSERT_EQ(l_obj_open(store_.c_str()), 1);
        std::string read(length, '\0');
        ASSERT_EQ(l_obj_get("K", &read[0], static_cast<int>(length)), 1);
        EXPECT_EQ(read.c_str(), value);
        l_obj_close();
    }
}

TEST_F(ObjectStore, ReloadAndReopenDropUncommittedChanges) {
    // Only the first equals sign separates, so B=b=c yields b=c; the carriage return after file is
    // dropped.
    dir_.WriteFile("store.txt", "A=file\r\nno separator\n=empty key\nB=b=c\n");
    ASSERT_EQ(l_obj_open(store_.c_str()), 1);
    EXPECT_EQ(Value("A"), "file");
    EXPECT_EQ(Value("B"), "b=c");
    ASSERT_EQ(l_obj_set("A", "memory"), 1);
    ASSERT_EQ(l_obj_reload(), 1);
    EXPECT_EQ(Value("A"), "file");

    ASSERT_EQ(l_obj_set("A", "memory"), 1);
    l_obj_close();
    EXPECT_EQ(Value("A"), "<none>");
    ASSERT_EQ(l_obj_open(store_.c_str()), 1);
    EXPECT_EQ(Value("A"), "file");
}

TEST_F(ObjectStore, GetWritesOnlyWhenTheValueFits) {
    ASSERT_EQ(l_obj_open(store_.c_str()), 1);
    ASSERT_EQ(l_obj_set("K", "abc"), 1);
    char out[8];
    // The filler reveals any byte written by a refused call.
    std::memset(out, '#', sizeof out);
    EXPECT_EQ(l_obj_get("K", out, 3), 0);
    EXPECT_EQ(l_obj_get("missing", out, sizeof out), 0);
    EXPECT_EQ(l_obj_get("K", out, 0), 0);
    EXPECT_EQ(std::string(out, sizeof out), "########");
    // The value abc needs four bytes with its terminator, so 3 was refused and 4 is enough.
    EXPECT_EQ(l_obj_get("K", out, 4), 1);
    EXPECT_EQ(std::string(out, sizeof out), std::string("abc\0####", 8));
}

TEST_F(ObjectStore, RefusesWhatTheFileCannotHoldAndWorksOnlyWhenBound) {
    EXPECT_EQ(l_obj_set("A", "1"), 0);
    EXPECT_EQ(l_obj_commit(0), 0);
    EXPECT_EQ(l_obj_reload(), 0);
    EXPECT_EQ(l_obj_open(nullptr), 0);
    EXPECT_EQ(l_obj_open(""), 0);

    ASSERT_EQ(l_obj_open(store_.c_str()), 1);
    EXPECT_EQ(l_obj_set("", "1"), 0);
    EXPECT_EQ(l_obj_set("A=B", "1"), 0);
    EXPECT_EQ(l_obj_set("A\nB", "1"), 0);
    EXPECT_EQ(l_obj_set("A", "1\n2"), 0);
    EXPECT_EQ(l_obj_set(nullptr, "1"), 0);
    EXPECT_EQ(l_obj_set("A", nullptr), 0);
    // A nonzero argument is refused even though the store is bound, and no file appears.
    EXPECT_EQ(l_obj_commit(1), 0);
    EXPECT_FALSE(FileExists(store_));
}

}  // namespace
