#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "suite/varedev.h"
#include "suite/zavo32.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tree_inspection.h"
#include "tests/support/wide_names.h"

namespace {

using vozora_test::TempDir;

TEST(Zavo32Directories, ExistsOnlyForDirectories) {
    TempDir dir;
    dir.WriteFile("file.txt", "x");
    EXPECT_NE(dir_exists(dir.path().c_str()), 0);
    EXPECT_EQ(dir_exists((dir / "file.txt").c_str()), 0);
    EXPECT_EQ(dir_exists((dir / "missing").c_str()), 0);
    EXPECT_EQ(dir_exists(nullptr), 0);
}

TEST(Zavo32Directories, MakeDirCreatesParentsAndAcceptsExisting) {
    TempDir dir;
    const std::string chain = dir / "a\\b/c";
    EXPECT_NE(dir_make_dir(chain.c_str()), 0);
    EXPECT_TRUE(vozora_test::DirExists(dir / "a\\b\\c"));
    EXPECT_NE(dir_make_dir(chain.c_str()), 0);
    dir.WriteFile("plain", "x");
    EXPECT_EQ(dir_make_dir((dir / "plain\\sub").c_str()), 0);
    EXPECT_EQ(dir_make_dir(""), 0);
    EXPECT_EQ(dir_make_dir(nullptr), 0);
}

TEST(Zavo32Directories, MakeDirCreatesTheChainAndNothingElse) {
    TempDir dir;
    ASSERT_NE(dir_make_dir((dir / "alpha\\beta/gamma").c_str()), 0);
    EXPECT_EQ(vozora_test::TreeBelow(dir.path()),
              (std::vector<std::string>{"alpha\\", "alpha\\beta\\", "alpha\\beta\\gamma\\"}));

    // A relative path whose first folder is one letter long, ending in a separator.
    const vozora_test::CurrentDirectory inside(dir.path());
    EXPECT_NE(dir_make_dir("b\\c\\"), 0);
    EXPECT_TRUE(vozora_test::DirExists(dir / "b\\c"));
}

TEST(Zavo32Directories, CopyDirCopiesFilesNotSubfolders) {
    TempDir dir;
    dir.WriteFile("src\\one.txt", "1");
    dir.WriteFile("src\\two.bin", std::string("\0\xFF", 2));
    dir.WriteFile("src\\sub\\deep.txt", "d");
    dir.WriteFile("dst\\one.txt", "old");
    EXPECT_EQ(dir_copy_dir((dir / "src").c_str(), (dir / "dst").c_str()), 1);
    EXPECT_EQ(vozora_test::ReadFileBytes(dir / "dst\\one.txt"), "1");
    EXPECT_EQ(vozora_test::ReadFileBytes(dir / "dst\\two.bin"), std::string("\0\xFF", 2));
    EXPECT_FALSE(vozora_test::DirExists(dir / "dst\\sub"));
    EXPECT_EQ(dir_copy_dir((dir / "src").c_str(), (dir / "nowhere").c_str()), 0);
    EXPECT_EQ(dir_copy_dir((dir / "missing").c_str(), (dir / "dst").c_str()), 0);
}

// FindFirstFileA lists names beyond code page 1252 as look-alikes.
TEST(Zavo32Directories, CopyDirNeverCopiesALookAlikeInPlaceOfAName) {
    TempDir dir;
    dir.WriteFile("src\\x8.txt", "x8");
    dir.MakeDirs("dst");
    vozora_test::MakeWideFile(dir / "src", L"x\x221E.txt", "infinity");
    vozora_test::MakeWideFile(dir / "src", L"\x8868.txt", "kanji");
    vozora_test::MakeWideFolder(dir / "src", L"\xFF0E\xFF0E");
    vozora_test::MakeWideFolder(dir / "src", L"dot.");
    EXPECT_EQ(dir_copy_dir((dir / "src").c_str(), (dir / "dst").c_str()), 0);
    char list[2048];
    std::memset(list, 0, sizeof list);
    // Folders that a path by their ANSI names would not reach are left out.
    EXPECT_EQ(dir_get_subdirlist_s((dir / "src\\*.*").c_str(), list, sizeof list), 0);
    EXPECT_STREQ(list, "");
    for (const wchar_t* name : {L"x\x221E.txt", L"\x8868.txt", L"\xFF0E\xFF0E", L"dot."})
        vozora_test::RemoveWideTree(dir / "src", name);
    EXPECT_EQ(vozora_test::TreeBelow(dir / "dst"), (std::vector<std::string>{"x8.txt"}));
    EXPECT_EQ(vozora_test::ReadFileBytes(dir / "dst\\x8.txt"), "x8");
}

TEST(Zavo32Directories, CopiesRefuseNullPaths) {
    TempDir dir;
    dir.WriteFile("src\\one.txt", "1");
    dir.MakeDirs("dst");
    const std::string src = dir / "src";
    const std::string dst = dir / "dst";
    const std::string file = dir / "src\\one.txt";
    const std::string copy = dir / "dst\\one.txt";
    EXPECT_EQ(dir_copy_dir(nullptr, dst.c_str()), 0);
    EXPECT_EQ(dir_copy_dir(src.c_str(), nullptr), 0);
    EXPECT_EQ(dir_copy_file(nullptr, copy.c_str()), 0);
    EXPECT_EQ(dir_copy_file(file.c_str(), nullptr), 0);
    EXPECT_FALSE(vozora_test::FileExists(copy));
}

TEST(Zavo32Directories, CopyFileOverwrites) {
    TempDir dir;
    dir.WriteFile("a", "new");
    dir.WriteFile("b", "old");
    EXPECT_EQ(dir_copy_file((dir / "a").c_str(), (dir / "b").c_str()), 1);
    EXPECT_EQ(vozora_test::ReadFileBytes(dir / "b"), "new");
    EXPECT_EQ(dir_copy_file((dir / "missing").c_str(), (dir / "b").c_str()), 0);
}

// Bounded, so a list that never empties fails instead of hanging.
std::set<std::string> PopAll(char* list) {
    std::set<std::string> names;
    char name[512];
    for (int taken = 0; list[0] != '\0'; ++taken) {
        if (taken == 100 || list_pop_first(list, name) != 1) {
            ADD_FAILURE() << "the list does not empty: " << list;
            return names;
        }
        names.insert(name);
    }
    EXPECT_EQ(list_pop_first(list, name), 0);
    return names;
}

TEST(SubdirectoryList, NamesEverySubfolderOnceAndNoFiles) {
    TempDir dir;
    dir.MakeDirs("alpha");
    dir.MakeDirs("with space");
    // Lies one level down, so it must not appear in the list.
    dir.MakeDirs("alpha\\nested");
    dir.WriteFile("file.txt", "x");
    char list[2048];
    std::memset(list, 0, sizeof list);
    EXPECT_EQ(dir_get_subdirlist_s((dir / "*.*").c_str(), list, sizeof list), 1);
    EXPECT_EQ(PopAll(list), (std::set<std::string>{"alpha", "with space"}));
}

TEST(SubdirectoryList, NeverExceedsTheCapacityAndNeverCutsAName) {
    TempDir dir;
    const std::string long_name(100, 'n');
    for (char c = 'a'; c <= 'e'; ++c) dir.MakeDirs(std::string(1, c) + long_name);
    // Each name takes 102 bytes with its line feed. Two need 205 with the terminator; a third
    // would need 307, more than the 256 offered.
    char list[256 + 16];
    std::memset(list, '#', sizeof list);
    // Room for two names of 101 characters, their line feeds and the terminator.
    EXPECT_EQ(dir_get_subdirlist_s((dir / "*.*").c_str(), list, 256), 0);
    for (std::size_t i = 256; i < sizeof list; ++i) ASSERT_EQ(list[i], '#') << "byte " << i;
    // A result of 0 still leaves a well-formed list of the names that fitted, which can be popped
    // as usual.
    const std::set<std::string> names = PopAll(list);
    EXPECT_EQ(names.size(), 2u);
    for (const std::string& name : names) EXPECT_EQ(name.size(), 101u) << name;
}

TEST(SubdirectoryList, ANameFitsOnlyWithItsLineFeedAndTheTerminator) {
    TempDir dir;
    dir.MakeDirs("abc");
    dir.MakeDirs("defg");
    const std::string pattern = dir / "*.*";
    // "abc\n" and "defg\n" take 4 and 5 bytes, the terminator one more; where
    // either name alone fits, the listing order says which one is taken.
    const struct {
        int capacity;
        int result;
        std::size_t count;
        const char* only;
    } cases[] = {
        {1, 0, 0, nullptr}, {4, 0, 0, nullptr},  {5, 0, 1, "abc"},    {6, 0, 1, nullptr},
        {9, 0, 1, nullptr}, {10, 1, 2, nullptr}, {11, 1, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capacity);
        char list[32];
        std::memset(list, '#', sizeof list);
        EXPECT_EQ(dir_get_subdirlist_s(pattern.c_str(), list, c.capacity), c.result);
        for (std::size_t i = static_cast<std::size_t>(c.capacity); i < sizeof list; ++i)
            ASSERT_EQ(list[i], '#') << "byte " << i;
        const std::set<std::string> names = PopAll(list);
        EXPECT_EQ(names.size(), c.count);
        for (const std::string& name : names) EXPECT_TRUE(name == "abc" || name == "defg") << name;
        if (c.only != nullptr) {
            EXPECT_EQ(names, std::set<std::string>{c.only});
        }
    }
}

TEST(SubdirectoryList, EmptyWithoutSubfoldersOrForAMissingFolder) {
    TempDir dir;
    dir.WriteFile("file.txt", "x");
    const std::string patterns[] = {dir / "*.*", dir / "missing\\*.*"};
    for (const std::string& pattern : patterns) {
        SCOPED_TRACE(pattern);
        for (const int capacity : {1, 2048}) {
            char list[2048];
            std::memset(list, '#', sizeof list);
            EXPECT_EQ(dir_get_subdirlist_s(pattern.c_str(), list, capacity), 1);
            EXPECT_EQ(list[0], '\0');
            EXPECT_EQ(list[1], '#');
        }
    }
}

TEST(SubdirectoryList, RefusesNullArgumentsAndNoRoomUntouched) {
    TempDir dir;
    const std::string pattern = dir / "*.*";
    char list[8];
    std::memset(list, '#', sizeof list);
    EXPECT_EQ(dir_get_subdirlist_s(nullptr, list, sizeof list), 0);
    EXPECT_EQ(dir_get_subdirlist_s(pattern.c_str(), list, 0), 0);
    EXPECT_EQ(dir_get_subdirlist_s(pattern.c_str(), list, -1), 0);
    EXPECT_EQ(std::string(list, sizeof list), std::string(sizeof list, '#'));
    EXPECT_EQ(dir_get_subdirlist_s(pattern.c_str(), nullptr, 8), 0);
}

TEST(Zavo32Strings, DelBlanksTrailingRemovesBlanksAndTabsOnly) {
    char text[] = "  key \t \t";
    EXPECT_EQ(str_del_blanks_trailing(text), 1);
    EXPECT_STREQ(text, "  key");
    // The line feed ends the trimming: only the space after it goes.
    char newline[] = "key\n ";
    str_del_blanks_trailing(newline);
    EXPECT_STREQ(newline, "key\n");
    EXPECT_EQ(str_del_blanks_trailing(nullptr), 0);
}

TEST(Zavo32Strings, DelBlanksTrailingStopsAtTheTextsStart) {
    const struct {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {"", ""}, {" ", ""}, {" \t \t", ""}, {"a", "a"}, {"a ", "a"}, {"\ta\t", "\ta"}, {" a b  ", " a b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Blanks and a mark before the text, where a trim that runs on would go.
        std::string storage = std::string("# ") + c.text;
        EXPECT_EQ(str_del_blanks_trailing(&storage[2]), 1);
        EXPECT_EQ(storage.substr(0, 2), "# ");
        EXPECT_STREQ(storage.c_str() + 2, c.trimmed);
    }
}

TEST(Zavo32Strings, ConvertToDoubleAcceptsOnlyDecimalNumbers) {
    struct Case {
        const char* text;
        int result;
        double value;
    } const cases[] = {
        {"1", 0, 1},      {"-2.5", 0, -2.5},  {"+.5e1", 0, 5},  {"7 \t", 0, 7},    {"1e-3", 0, 0.001},
        {"", 1, 0},       {".", 1, 0},        {"e5", 1, 0},     {"1e", 1, 0},      {"1e+", 1, 0},
        {" 1", 1, 0},     {"1x", 1, 0},       {"nan", 1, 0},    {"0x1p3", 1, 0},   {"1e400", 1, 0},
        {"--1", 1, 0},    {"1..2", 1, 0},     {"0", 0, 0},      {"9", 0, 9},       {"10.05", 0, 10.05},
        {"2E3", 0, 2000}, {"-0.9e+1", 0, -9}, {"7\r", 0, 7},    {"7\n\v\f", 0, 7}, {"7\x0e", 1, 0},
        {"7\x08", 1, 0},  {"1e-400", 1, 0},   {"-1e400", 1, 0},
    };
    for (const Case& c : cases) {
        double value = -9.0;
        EXPECT_EQ(convert_to_double(c.text, &value), c.result) << "\"" << c.text << "\"";
        EXPECT_DOUBLE_EQ(value, c.result == 0 ? c.value : -9.0) << "\"" << c.text << "\"";
    }
    EXPECT_NE(convert_to_double(nullptr, nullptr), 0);
    double untouched = -9.0;
    EXPECT_NE(convert_to_double(nullptr, &untouched), 0);
    EXPECT_EQ(untouched, -9.0);
    EXPECT_NE(convert_to_double("1", nullptr), 0);
}

TEST(Zavo32Strings, ConvertToDoubleIgnoresAnEarlierRangeError) {
    errno = ERANGE;
    double value = -9.0;
    EXPECT_EQ(convert_to_double("2.5", &value), 0);
    EXPECT_DOUBLE_EQ(value, 2.5);
}

}  // namespace
