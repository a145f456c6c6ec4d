// Folder locations from a file system that answers as Windows documents.
#include "src/files/folder_location.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/fake_file_system.h"

namespace {

using vozora_test::FakeFileSystem;

std::string Located(FakeFileSystem& system, const std::string& path) {
    char location[vozora::kLocationCapacity];
    return vozora::FolderLocation(system, path.c_str(), location) ? location : "<none>";
}

TEST(FolderLocation, WhereTheSystemPutsAFolderHoweverItIsReached) {
    FakeFileSystem system;
    system.AddVolume("D:", 0x0000ABCD);
    system.AddVolume("\\\\server\\share", 0x5A5A5A5A);
    system.AddSpelling("\\\\SERVER.example.com\\share", "\\\\server\\share");
    system.MakeFolder("C:\\w\\Source-Folder\\x");
    system.SetShortName("C:\\w\\Source-Folder", "SOURCE~1");
    system.MakeLink("C:\\w\\link", "D:\\data");
    system.MakeFolder("D:\\data\\in");
    system.MakeFolder("\\\\server\\share\\a");
    system.SetCurrentDirectory("C:\\w");
    const struct {
        const char* path;
        const char* location;
    } cases[] = {
        {"C:\\w\\source-folder", "C:\\w\\Source-Folder"},
        {"c:\\W\\SOURCE~1\\x", "C:\\w\\Source-Folder\\x"},
        {"Source-Folder.\\x\\..", "C:\\w\\Source-Folder"},
        {"C:", "C:"},
        {"", "C:"},
        {"C:\\w\\link\\in", "D:\\data\\in"},
        // Not made yet: below the nearest folder that exists.
        {"C:\\w\\link\\new\\deeper", "D:\\data\\new\\deeper"},
        // Shares by volume, so that every spelling gives one location.
        {"\\\\server\\share\\a", "\\\\?\\5A5A5A5A\\a"},
        {"\\\\server.EXAMPLE.com\\share\\a", "\\\\?\\5A5A5A5A\\a"},
        {"\\\\server\\share", "\\\\?\\5A5A5A5A"},
    };
    for (const auto& c : cases) EXPECT_EQ(Located(system, c.path), c.location) << c.path;
}

TEST(FolderLocation, AFolderWhoseFinalPathFailsIsLocatedByItsVolume) {
    for (const unsigned long error :
         {vozora_test::kErrorPathNotFound, vozora_test::kErrorInvalidFunction, vozora_test::kErrorAccessDenied}) {
        FakeFileSystem system;
        system.AddVolume("D:", 0x0000ABCD);
        system.FailFinalPaths("D:", error);
        system.MakeFolder("D:\\data");
        EXPECT_EQ(Located(system, "D:\\data\\new"), "\\\\?\\0000ABCD\\data\\new") << error;
        EXPECT_EQ(Located(system, "D:\\"), "\\\\?\\0000ABCD") << error;
    }
}

TEST(FolderLocation, AFolderThatCannotBeOpenedHasNoLocation) {
    FakeFileSystem system;
    system.MakeFolder("C:\\w\\closed\\x");
    system.Refuse("C:\\w\\closed", FakeFileSystem::kOpen);
    EXPECT_EQ(Located(system, "C:\\w\\closed"), "<none>");
    // Its subfolder opens, and is located.
    EXPECT_EQ(Located(system, "C:\\w\\closed\\x"), "C:\\w\\closed\\x");
}

// A final path fills the location's buffer with the four characters the
// system puts before it: one of 511 characters fits; one of 512 needs more
// room, and the folder is located by its volume instead.
TEST(FolderLocation, AFinalPathThatDoesNotFitTheLocationGivesWayToTheVolume) {
    for (const std::size_t length : {std::size_t{511}, std::size_t{512}}) {
        FakeFileSystem system;
        system.MakeFolder("C:\\w");
        system.PadFinalPaths("C:", length);
        const std::string location = Located(system, "C:\\w");
        if (length == 511) {
            EXPECT_EQ(location.size(), length - 4);
            EXPECT_EQ(location.substr(0, 4), "C:\\p");
        } else {
            EXPECT_EQ(location, "\\\\?\\C0C0C0C0\\w");
        }
    }
}

TEST(CompletedPath, ARootOf259CharactersIsCompletedWithoutASuffix) {
    FakeFileSystem system;
    for (const std::size_t length : {std::size_t{258}, std::size_t{259}}) {
        const std::string path = "C:\\" + std::string(length - 3, 'd');
        char completed[vozora::kLocationCapacity];
        ASSERT_TRUE(vozora::CompletedPath(system, path.c_str(), completed)) << length;
        EXPECT_EQ(completed, path);
    }
    char completed[vozora::kLocationCapacity];
    ASSERT_TRUE(vozora::CompletedPath(system, "C:", completed));
    EXPECT_STREQ(completed, "C:");
    EXPECT_FALSE(vozora::CompletedPath(system, ("C:\\" + std::string(257, 'd')).c_str(), completed));
}

TEST(KindOf, WhatLiesAtAPathOrUnknownWhereTheSystemRefusesToSay) {
    FakeFileSystem system;
    system.MakeFolder("C:\\w\\plain");
    system.MakeLink("C:\\w\\link", "C:\\w\\plain");
    system.MakeFolder("C:\\w\\closed");
    system.Refuse("C:\\w\\closed", FakeFileSystem::kAttributes);
    EXPECT_EQ(vozora::KindOf(system, "C:\\w\\plain\\more", 10), vozora::FolderKind::kPlain);
    EXPECT_EQ(vozora::KindOf(system, "C:\\w\\link", 9), vozora::FolderKind::kReparsePoint);
    EXPECT_EQ(vozora::KindOf(system, "C:\\w\\closed", 11), vozora::FolderKind::kUnknown);
    EXPECT_EQ(vozora::KindOf(system, "C:\\w\\missing", 12), vozora::FolderKind::kMissing);
}

}  // namespace
