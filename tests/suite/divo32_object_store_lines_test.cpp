#include <gtest/gtest.h>

#include <string>

#include "suite/divo32.h"
#include "tests/support/temp_dir.h"

namespace {

using vozora_test::ReadFileBytes;
using vozora_test::TempDir;

std::string Value(const char* key) {
    char value[64];
    return l_obj_get(key, value, sizeof value) == 1 ? value : "<none>";
}

TEST(ObjectStoreLines, OnlyLinesWithAKeyBeforeTheirFirstEqualsSignAreEntries) {
    TempDir dir;
    const std::string store = dir / "store.txt";
    dir.WriteFile("store.txt",
                  "A=file\r\n"
                  "no separator\n"
                  "=empty key\n"
                  "\n"
                  "\r\n"
                  "B=b=c\n"
                  "A=again\n"
                  "C=\n"
                  "last=no line end");
    ASSERT_EQ(l_obj_open(store.c_str()), 1);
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
    EXPECT_EQ(ReadFileBytes(store), "A=again\nB=b=c\nC=\nlast=no line end\n");
    l_obj_close();
}

}  // namespace
