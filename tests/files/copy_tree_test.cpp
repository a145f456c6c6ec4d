#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/directory_link.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tree_inspection.h"
#include "vozora.h"

namespace {

using vozora_test::DirExists;
using vozora_test::TempDir;
using vozora_test::TreeBelow;
using Tree = std::vector<std::string>;

TEST(CopyTree, CopiesTheFilesAndTheFirstLevelOfSubfolders) {
    TempDir temp;
    temp.WriteFile("src\\a.txt", "a");
    temp.WriteFile("src\\one\\b.txt", "b");
    temp.WriteFile("src\\one\\deep\\c.txt", "c");
    temp.WriteFile("src\\two words\\d.txt", "d");
    temp.MakeDirs("src\\empty");
    ASSERT_EQ(CekFileLib::CopyTree((temp / "src").c_str(), (temp / "out").c_str()), 1);
    // Below the first level only the folder copy of the utility library carries on, and it copies files only.
    EXPECT_EQ(TreeBelow(temp / "out"),
              (Tree{"a.txt", "empty\\", "one\\", "one\\b.txt", "two words\\", "two words\\d.txt"}));
    EXPECT_EQ(vozora_test::ReadFileBytes(temp / "out\\two words\\d.txt"), "d");
}

TEST(CopyTree, LinksBackAndADestinationInsideTheSourceGoNoDeeperThanOneLevel) {
    // The folder copy takes files only, and the subfolder list is read once:
    // whatever the links, nothing is copied below the first level.
    TempDir temp;
    temp.WriteFile("src\\a.txt", "a");
    temp.WriteFile("src\\one\\b.txt", "b");
    vozora_test::MakeDirectoryLink(temp / "src\\back", temp / "src");
    vozora_test::MakeDirectoryLink(temp / "src\\one\\up", temp.path());
    ASSERT_EQ(CekFileLib::CopyTree((temp / "src").c_str(), (temp / "src\\out").c_str()), 1);
    // The destination is made before the subfolders are listed, so it is one of them.
    EXPECT_EQ(TreeBelow(temp / "src\\out"),
              (Tree{"a.txt", "back\\", "back\\a.txt", "one\\", "one\\b.txt", "out\\", "out\\a.txt"}));
}

TEST(CopyTree, MissingSourceGivesZeroAndMakesNothing) {
    TempDir temp;
    EXPECT_EQ(CekFileLib::CopyTree((temp / "missing").c_str(), (temp / "out").c_str()), 0);
    EXPECT_FALSE(DirExists(temp / "out"));
    temp.WriteFile("file.txt", "not a folder");
    EXPECT_EQ(CekFileLib::CopyTree((temp / "file.txt").c_str(), (temp / "out").c_str()), 0);
    EXPECT_FALSE(DirExists(temp / "out"));
}

TEST(CopyTree, ExistingSourceGivesOneEvenWhenTheDestinationCannotBeMade) {
    TempDir temp;
    temp.WriteFile("src\\sub\\a.txt", "a");
    temp.WriteFile("file.txt", "x");
    EXPECT_EQ(CekFileLib::CopyTree((temp / "src").c_str(), (temp / "file.txt\\out").c_str()), 1);
    EXPECT_EQ(CekFileLib::CopyTree((temp / "src").c_str(), "Q:\\vozora-out"), 1);
    EXPECT_EQ(TreeBelow(temp.path()), (Tree{"file.txt", "src\\", "src\\sub\\", "src\\sub\\a.txt"}));
}

TEST(CopyTree, RefusesMissingAndOverlongPaths) {
    TempDir temp;
    temp.MakeDirs("src");
    const std::string src = temp / "src";
    const std::string overlong = temp / std::string(512, 'x');
    EXPECT_EQ(CekFileLib::CopyTree(nullptr, "C:\\out"), 0);
    EXPECT_EQ(CekFileLib::CopyTree("", "C:\\out"), 0);
    EXPECT_EQ(CekFileLib::CopyTree(src.c_str(), nullptr), 0);
    EXPECT_EQ(CekFileLib::CopyTree(src.c_str(), ""), 0);
    // An existing source would otherwise give 1 whatever became of the destination.
    EXPECT_EQ(CekFileLib::CopyTree(src.c_str(), overlong.c_str()), 0);
    EXPECT_EQ(CekFileLib::CopyTree(overlong.c_str(), src.c_str()), 0);
}

}  // namespace
