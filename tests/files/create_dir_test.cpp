#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/folder_creations.h"
#include "tests/support/stack_fill.h"
#include "tests/support/temp_dir.h"
#include "vozora.h"

namespace {

using vozora_test::DirExists;
using vozora_test::TempDir;

TEST(CreateDir, MakesTheMissingChainBelowAnExistingFolder) {
    TempDir temp;
    temp.MakeDirs("a");
    EXPECT_EQ(CekFileLib::CreateDir((temp / "a\\b\\c").c_str()), 1);
    EXPECT_TRUE(DirExists(temp / "a\\b"));
    EXPECT_TRUE(DirExists(temp / "a\\b\\c"));
}

TEST(CreateDir, ExistingFolderOrFileCountsAsCreated) {
    TempDir temp;
    temp.WriteFile("file.txt", "x");
    EXPECT_EQ(CekFileLib::CreateDir(temp.path().c_str()), 1);
    EXPECT_EQ(CekFileLib::CreateDir((temp / "file.txt").c_str()), 1);
    EXPECT_TRUE(vozora_test::FileExists(temp / "file.txt"));
}

TEST(CreateDir, FailsWhereNoFolderCanBeMade) {
    TempDir temp;
    temp.WriteFile("file.txt", "x");
    EXPECT_EQ(CekFileLib::CreateDir(nullptr), 0);
    EXPECT_EQ(CekFileLib::CreateDir(""), 0);
    // Q: does not exist under Wine.
    EXPECT_EQ(CekFileLib::CreateDir("Q:\\vozora\\sub"), 0);
    EXPECT_EQ(CekFileLib::CreateDir((temp / "file.txt\\sub").c_str()), 0);
    EXPECT_FALSE(DirExists(temp / "file.txt\\sub"));
}

TEST(CreateDir, ForwardSlashesGiveNoParentToCreateFirst) {
    TempDir temp;
    std::string forward = temp.path() + "/new/sub";
    std::replace(forward.begin(), forward.end(), '\\', '/');
    EXPECT_EQ(CekFileLib::CreateDir(forward.c_str()), 0);
    EXPECT_FALSE(DirExists(temp / "new"));
}

TEST(CreateDir, APathWithNoParentEndsWithItsOwnFailedCreation) {
    TempDir temp;
    std::string forward = temp.path() + "/new/sub";
    std::replace(forward.begin(), forward.end(), '\\', '/');
    // Without a parent there is nothing more to make, least of all from a
    // parent text that was never written.
    for (const std::string& path : {forward, std::string()}) {
        const vozora_test::RecordedFolderCreations creations;
        ASSERT_TRUE(creations.routed());
        vozora_test::ZeroStackBelow();
        EXPECT_EQ(CekFileLib::CreateDir(path.c_str()), 0) << path;
        EXPECT_EQ(creations.paths(), std::vector<std::string>{path}) << path;
    }
    EXPECT_FALSE(DirExists(temp / "new"));
}

TEST(CreateDir, RefusesAPathOver259Characters) {
    TempDir temp;
    std::string path = temp.path();
    while (path.size() < 250) path += "\\d";
    // The loop adds two characters at a time, so from a shorter temp path it stops at 250 or 251.
    // With 250, the separator and nine x's give 250 + 1 + 9 = 260.
    const std::string over = path + "\\" + std::string(259 - path.size(), 'x');  // 260 characters
    ASSERT_EQ(over.size(), 260u);
    EXPECT_EQ(CekFileLib::CreateDir(over.c_str()), 0);
    // This is the first folder of the chain, so its absence shows that no parent was made before
    // the refusal.
    EXPECT_FALSE(DirExists(temp / "d"));
    const std::string fits = over.substr(0, 259);
    EXPECT_EQ(CekFileLib::CreateDir(fits.c_str()), 1);
    EXPECT_TRUE(DirExists(fits));
}

}  // namespace
