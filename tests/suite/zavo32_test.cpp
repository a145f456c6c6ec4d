/*
 * Runs the folder, file and text helpers against real temporary folders and small in-memory
 * strings. Subfolder lists are written by dir_get_subdirlist_s and taken apart by PopAll through
 * list_pop_first, so those tests also hold the two functions to one list format. Results do not
 * share one convention: the folder functions return 0 on failure, while convert_to_double returns
 * 0 on success.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "suite/varedev.h"
#include "suite/zavo32.h"
#include "tests/support/temp_dir.h"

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
    // Mixes both separators and names parents that do not exist yet; the call must make all three
    // levels.
    const std::string chain = dir / "a\\b/c";
    EXPECT_NE(dir_make_dir(chain.c_str()), 0);
    EXPECT_TRUE(vozora_test::DirExists(dir / "a\\b\\c"));
    EXPECT_NE(dir_make_dir(chain.c_str()), 0);
    dir.WriteFile("plain", "x");
    // A file stands where the parent folder would have to be, so nothing can be made below it.
    EXPECT_EQ(dir_make_dir((dir / "plain\\sub").c_str()), 0);
    EXPECT_EQ(dir_make_dir(""), 0);
}

TEST(Zavo32Directories, CopyDirCopiesFilesNotSubfolders) {
    TempDir dir;
    dir.WriteFile("src\\one.txt", "1");
    // The null byte and 0xFF show that contents are copied as bytes, not as text.
    dir.WriteFile("src\\two.bin", std::string("\0\xFF", 2));
    dir.WriteFile("src\\sub\\deep.txt", "d");
    dir.WriteFile("dst\\one.txt", "old");
    EXPECT_EQ(dir_copy_dir((dir / "src").c_str(), (dir / "dst").c_str()), 1);
    EXPECT_EQ(vozora_test::ReadFileBytes(dir / "dst\\one.txt"), "1");
    EXPECT_EQ(vozora_test::ReadFileBytes(dir / "dst\\two.bin"), std::string("\0\xFF", 2));
    EXPECT_FALSE(vozora_test::DirExists(dir / "dst\\sub"));
    // The target folder must already exist; copying does not create it.
    EXPECT_EQ(dir_copy_dir((dir / "src").c_str(), (dir / "nowhere").c_str()), 0);
}

TEST(Zavo32Directories, CopyFileOverwrites) {
    TempDir dir;
    dir.WriteFile("a", "new");
    dir.WriteFile("b", "old");
    EXPECT_EQ(dir_copy_file((dir / "a").c_str(), (dir / "b").c_str()), 1);
    EXPECT_EQ(vozora_test::ReadFileBytes(dir / "b"), "new");
    EXPECT_EQ(dir_copy_file((dir / "missing").c_str(), (dir / "b").c_str()), 0);
}

// Empties the list and returns its names as a set, since the order in which a folder is listed is
// not fixed. The extra pop at the end checks that an empty list gives 0.
std::set<std::string> PopAll(char* list) {
    std::set<std::string> names;
    char name[512];
    while (list[0] != '\0') {
        EXPECT_EQ(list_pop_first(list, name), 1);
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

TEST(SubdirectoryList, EmptyWithoutSubfoldersOrForAMissingFolder) {
    TempDir dir;
    char list[2048] = {};
    dir_get_subdirlist_s((dir / "*.*").c_str(), list, sizeof list);
    EXPECT_EQ(list[0], '\0');
    dir_get_subdirlist_s((dir / "missing\\*.*").c_str(), list, sizeof list);
    EXPECT_EQ(list[0], '\0');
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

TEST(Zavo32Strings, ConvertToDoubleAcceptsOnlyDecimalNumbers) {
    // A result of 0 means converted and 1 refused. Trailing blanks are accepted but leading ones
    // are not. 1e400 is refused because it overflows a double, and nan and 0x1p3 because they are
    // not decimal, although strtod would take them.
    struct Case {
        const char* text;
        int result;
        double value;
    } const cases[] = {
        {"1", 0, 1},   {"-2.5", 0, -2.5}, {"+.5e1", 0, 5}, {"7 \t", 0, 7}, {"1e-3", 0, 0.001}, {"", 1, 0},
        {".", 1, 0},   {"e5", 1, 0},      {"1e", 1, 0},    {"1e+", 1, 0},  {" 1", 1, 0},       {"1x", 1, 0},
        {"nan", 1, 0}, {"0x1p3", 1, 0},   {"1e400", 1, 0}, {"--1", 1, 0},  {"1..2", 1, 0},
    };
    for (const Case& c : cases) {
        // No case yields -9, so finding it afterwards proves that a refused text left the output
        // unwritten.
        double value = -9.0;
        EXPECT_EQ(convert_to_double(c.text, &value), c.result) << "\"" << c.text << "\"";
        EXPECT_DOUBLE_EQ(value, c.result == 0 ? c.value : -9.0) << "\"" << c.text << "\"";
    }
    EXPECT_NE(convert_to_double(nullptr, nullptr), 0);
}

}  // namespace
