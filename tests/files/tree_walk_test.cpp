// The tree copy's policy against a file system that answers as Windows
// documents, where Wine never answers so: names the system shortens, short
// names, links in the destination, final paths that fail, two spellings of
// one share, folders whose attributes or listing the system refuses, names
// the code page cannot hold.
#include "src/files/tree_walk.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/fake_file_system.h"

namespace {

using vozora_test::FakeFileSystem;
using Below = std::map<std::string, std::string>;

int CopyAll(FakeFileSystem& system, const std::string& source, const std::string& destination,
            const char* include = nullptr, int stopOnError = 0) {
    return vozora::CopyTreeWith(system, source.c_str(), destination.c_str(), include, nullptr, 1, 0, stopOnError);
}

std::string Folded(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

bool Within(const std::string& inner, const std::string& outer) {
    return !outer.empty() && (Folded(inner) == Folded(outer) || Folded(inner).rfind(Folded(outer) + "\\", 0) == 0);
}

// Nothing written inside the source, and nothing listed within the
// destination but the source's own folders.
void ExpectTheRuleKept(const FakeFileSystem& system, const std::string& source, const std::string& destination,
                       const std::string& what) {
    const std::string from = system.Where(source);
    const std::string to = system.Where(destination);
    ASSERT_FALSE(from.empty()) << what;
    for (const std::string& written : system.written()) EXPECT_FALSE(Within(written, from)) << what << ": " << written;
    for (const std::string& listed : system.listed()) {
        if (Within(listed, to)) {
            EXPECT_TRUE(Within(listed, from) && Within(from, to)) << what << ": " << listed;
        }
    }
}

struct OwnOutputCase {
    const char* what;
    void (*build)(FakeFileSystem&);
    const char* source;
    const char* destination;
    const char* include;
    int result;
    Below copied;  // what then stands below the destination
};

const OwnOutputCase kOwnOutputCases[] = {
    // Through a link to the folder that holds both, the walk meets "out.",
    // which the system reads as the destination "out".
    {"a folder listed as out. beside the destination, reached through a link",
     [](FakeFileSystem& s) {
         s.WriteFile("C:\\w\\src\\a.txt", "a");
         s.WriteFile("C:\\w\\out\\keep.txt", "kept");
         s.MakeLink("C:\\w\\src\\up", "C:\\w");
         s.WriteFile("C:\\w\\zz\\z.txt", "z");
         s.MakeVerbatim("C:\\w", "out.", true);
     },
     "C:\\w\\src",
     "C:\\w\\out",
     nullptr,
     0,
     {{"a.txt", "a"}, {"keep.txt", "kept"}, {"up\\", ""}, {"up\\zz\\", ""}, {"up\\zz\\z.txt", "z"}}},
    {"a source inside the destination whose subfolder mirrors onto the source",
     [](FakeFileSystem& s) {
         s.WriteFile("C:\\w\\out\\s\\v.txt", "v");
         s.WriteFile("C:\\w\\out\\s\\s\\t\\u.txt", "u");
     },
     "C:\\w\\out\\s",
     "C:\\w\\out",
     nullptr,
     0,
     {{"s\\", ""}, {"s\\s\\", ""}, {"s\\s\\t\\", ""}, {"s\\s\\t\\u.txt", "u"}, {"s\\v.txt", "v"}, {"v.txt", "v"}}},
    {"a link in the destination that leads into the source",
     [](FakeFileSystem& s) {
         s.WriteFile("C:\\w\\src\\lnk\\f.txt", "f");
         s.WriteFile("C:\\w\\src\\m\\g.txt", "g");
         s.MakeFolder("C:\\w\\out");
         s.MakeLink("C:\\w\\out\\lnk", "C:\\w\\src\\m");
     },
     "C:\\w\\src",
     "C:\\w\\out",
     nullptr,
     1,
     {{"lnk\\", "-> C:\\w\\src\\m"}, {"m\\", ""}, {"m\\g.txt", "g"}}},
};

TEST(TreeWalkOwnOutput, NothingIsReadTwiceNorWrittenIntoTheSource) {
    for (const OwnOutputCase& c : kOwnOutputCases) {
        FakeFileSystem system;
        c.build(system);
        const Below sourceBefore = system.Below(c.source);
        const int result = CopyAll(system, c.source, c.destination, c.include);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(system.Below(c.destination), c.copied) << c.what;
        EXPECT_EQ(system.Below(c.source), sourceBefore) << c.what;
        ExpectTheRuleKept(system, c.source, c.destination, c.what);
    }
}

// Listing order decides whether the failed entry is the last operation.
TEST(TreeWalkOwnOutput, AnEntryThatWouldLandInTheSourceFailsAtItsPlaceInTheWalk) {
    for (const bool linkFirst : {true, false}) {
        FakeFileSystem system;
        system.MakeFolder("C:\\w\\src\\m");
        if (!linkFirst) system.WriteFile("C:\\w\\src\\a.txt", "a");
        system.WriteFile("C:\\w\\src\\lnk\\f.txt", "f");
        if (linkFirst) system.WriteFile("C:\\w\\src\\a.txt", "a");
        system.MakeFolder("C:\\w\\out");
        system.MakeLink("C:\\w\\out\\lnk", "C:\\w\\src\\m");
        EXPECT_EQ(CopyAll(system, "C:\\w\\src", "C:\\w\\out"), linkFirst ? 1 : 0) << linkFirst;
        EXPECT_EQ(CopyAll(system, "C:\\w\\src", "C:\\w\\out", nullptr, 1), 0) << linkFirst;
        EXPECT_TRUE(system.Below("C:\\w\\src\\m").empty()) << linkFirst;
    }
}

// Through a link that stood in the destination, the walk puts files into a
// folder elsewhere; a link in the source to that folder would read them.
TEST(TreeWalkOwnOutput, AFolderElsewhereThatTheWalkWroteIntoIsNeverReadAfterwards) {
    FakeFileSystem system;
    system.WriteFile("C:\\w\\src\\a\\f.txt", "f");
    system.WriteFile("C:\\w\\other\\o.txt", "o");
    system.MakeLink("C:\\w\\src\\z", "C:\\w\\other");
    system.MakeFolder("C:\\w\\out");
    system.MakeLink("C:\\w\\out\\a", "C:\\w\\other");
    EXPECT_EQ(CopyAll(system, "C:\\w\\src", "C:\\w\\out"), 1);
    EXPECT_EQ(system.Below("C:\\w\\other"), (Below{{"f.txt", "f"}, {"o.txt", "o"}}));
    EXPECT_EQ(system.Below("C:\\w\\out"), (Below{{"a\\", "-> C:\\w\\other"}}));
    for (const std::string& listed : system.listed()) EXPECT_NE(listed, system.Where("C:\\w\\other"));
}

TEST(TreeWalkRoots, ARootOf259CharactersIsCompletedAsItStands) {
    for (const std::size_t length : {258u, 259u}) {
        FakeFileSystem system;
        system.WriteFile("C:\\w\\src\\x\\a.txt", "a");
        const std::string destination = "C:\\w\\" + std::string(length - 5, 'd');
        ASSERT_EQ(destination.size(), length);
        // No file chosen: only the roots' check can give 0.
        EXPECT_EQ(CopyAll(system, "C:\\w\\src", destination, ""), 1) << length;
        EXPECT_EQ(CopyAll(system, "C:\\w\\src", "C:\\w\\src\\" + std::string(length - 9, 'd'), ""), 0) << length;
    }
}

struct FinalPathCase {
    const char* what;
    unsigned long error;
};

const FinalPathCase kFinalPathFailures[] = {
    {"a volume without a drive letter", vozora_test::kErrorPathNotFound},
    {"a RAM disk", vozora_test::kErrorInvalidFunction},
    {"a share with a folder on the path that cannot be listed", vozora_test::kErrorAccessDenied},
};

const Below kSourceFiles = {{"a.txt", "a"}, {"x\\", ""}, {"x\\b.txt", "b"}};

void WriteSource(FakeFileSystem& system, const std::string& root) {
    system.WriteFile(root + "\\a.txt", "a");
    system.WriteFile(root + "\\x\\b.txt", "b");
}

TEST(TreeWalkRoots, RootsWhoseFinalPathsFailAreLocatedByTheirVolume) {
    for (const FinalPathCase& c : kFinalPathFailures) {
        FakeFileSystem system;
        system.AddVolume("D:", 0xD0D0D0D0);
        system.AddVolume("E:", 0xE0E0E0E0);
        system.FailFinalPaths("D:", c.error);
        system.FailFinalPaths("E:", c.error);
        WriteSource(system, "D:\\src");
        system.MakeLink("C:\\toD", "D:\\");
        // Roots on two volumes, and one named through a link: both are looked up.
        EXPECT_EQ(CopyAll(system, "D:\\src", "E:\\out"), 1) << c.what;
        EXPECT_EQ(system.Below("E:\\out"), kSourceFiles) << c.what;
        EXPECT_EQ(CopyAll(system, "C:\\toD\\src", "D:\\out"), 1) << c.what;
        EXPECT_EQ(system.Below("D:\\out"), kSourceFiles) << c.what;
        EXPECT_GT(system.finalPathQuestions(), 0) << c.what;
        // Into its own subfolder, however named, it is still refused untouched.
        const Below before = system.Below("D:\\");
        EXPECT_EQ(CopyAll(system, "D:\\src", "C:\\toD\\src\\out"), 0) << c.what;
        EXPECT_EQ(CopyAll(system, "C:\\toD\\src", "D:\\src\\x\\out"), 0) << c.what;
        EXPECT_EQ(system.Below("D:\\"), before) << c.what;
    }
}

TEST(TreeWalkRoots, TwoSpellingsOfOneShareAreOneFolder) {
    FakeFileSystem system;
    system.AddVolume("\\\\server\\share", 0x5A5A5A5A);
    system.AddSpelling("\\\\server.example.com\\share", "\\\\server\\share");
    WriteSource(system, "\\\\server\\share\\src");
    const Below before = system.Below("\\\\server\\share");
    EXPECT_EQ(CopyAll(system, "\\\\server\\share\\src", "\\\\server.example.com\\share\\src\\out"), 0);
    EXPECT_EQ(system.Below("\\\\server\\share"), before);
    // A link in the source to the destination by its other spelling is passed over.
    system.MakeLink("\\\\server\\share\\src\\x\\into", "\\\\server.example.com\\share\\out");
    system.WriteFile("\\\\server\\share\\out\\keep.txt", "kept");
    EXPECT_EQ(CopyAll(system, "\\\\server\\share\\src", "\\\\server\\share\\out"), 1);
    Below expected = kSourceFiles;
    expected["keep.txt"] = "kept";
    EXPECT_EQ(system.Below("\\\\server\\share\\out"), expected);
    ExpectTheRuleKept(system, "\\\\server\\share\\src", "\\\\server\\share\\out", "share");
}

TEST(TreeWalkRoots, AShortNameOfTheSourceIsTheSource) {
    FakeFileSystem system;
    WriteSource(system, "C:\\w\\source-folder");
    system.SetShortName("C:\\w\\source-folder", "SOURCE~1");
    EXPECT_EQ(CopyAll(system, "C:\\w\\source-folder", "C:\\w\\SOURCE~1\\out"), 0);
    EXPECT_EQ(CopyAll(system, "C:\\w\\SOURCE~1", "C:\\w\\source-folder\\x\\out"), 0);
    EXPECT_TRUE(system.written().empty());
    EXPECT_EQ(CopyAll(system, "C:\\w\\SOURCE~1", "C:\\w\\out"), 1);
    EXPECT_EQ(system.Below("C:\\w\\out"), kSourceFiles);
}

// Traverse rights let the walk through a folder whose attributes it may not
// read: the text cannot tell what such a folder is.
TEST(TreeWalkRoots, AFolderWhoseAttributesAreRefusedIsLookedUp) {
    FakeFileSystem system;
    WriteSource(system, "C:\\w\\src");
    system.MakeLink("C:\\w\\j", "C:\\w\\src");
    system.Refuse("C:\\w\\j", FakeFileSystem::kAttributes);
    EXPECT_EQ(CopyAll(system, "C:\\w\\src", "C:\\w\\j\\out"), 0);
    EXPECT_TRUE(system.written().empty());
    EXPECT_GT(system.finalPathQuestions(), 0);
}

TEST(TreeWalkRoots, PlainRootsAndFoldersAreToldByTheirTextAlone) {
    FakeFileSystem system;
    WriteSource(system, "C:\\w\\src");
    EXPECT_EQ(CopyAll(system, "C:\\w\\src", "C:\\w\\out\\new"), 1);
    EXPECT_EQ(system.Below("C:\\w\\out\\new"), kSourceFiles);
    EXPECT_EQ(system.finalPathQuestions(), 0);
}

TEST(TreeWalkFolders, FoldersThatCannotBeOpenedOrListedFailTheirEntry) {
    const struct {
        const char* what;
        int refusal;
        bool link;
    } cases[] = {
        {"a folder that cannot be listed", FakeFileSystem::kList, false},
        {"a link that cannot be opened", FakeFileSystem::kOpen, true},
    };
    for (const auto& c : cases) {
        FakeFileSystem system;
        WriteSource(system, "C:\\w\\src");
        system.WriteFile("C:\\w\\other\\o.txt", "o");
        if (c.link) {
            system.MakeLink("C:\\w\\src\\z", "C:\\w\\other");
        } else {
            system.MakeFolder("C:\\w\\src\\z");
        }
        system.Refuse("C:\\w\\src\\z", c.refusal);
        EXPECT_EQ(CopyAll(system, "C:\\w\\src", "C:\\w\\out"), 0) << c.what;
        EXPECT_EQ(system.Below("C:\\w\\out"), kSourceFiles) << c.what;
        EXPECT_EQ(CopyAll(system, "C:\\w\\src", "C:\\w\\out2", nullptr, 1), 0) << c.what;
    }
}

struct BeyondCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // true name, listed as ("" when held)
    std::vector<std::pair<std::string, std::string>> folders;
    int result;
    Below copied;
};

TEST(TreeWalkNames, ANameTheCodePageCannotHoldIsAFailedCopyNeverAnotherFile) {
    const BeyondCase cases[] = {
        {"a look-alike listed last, beside the file it reads as",
         {{"x8.txt", ""}, {"x-infinity.txt", "x8.txt"}},
         {},
         0,
         {{"x8.txt", "x8.txt"}}},
        {"the same, listed first", {{"x-infinity.txt", "x8.txt"}, {"x8.txt", ""}}, {}, 1, {{"x8.txt", "x8.txt"}}},
        {"a look-alike backslash", {{"a-fullwidth-b.txt", "a\\b.txt"}, {"c.txt", ""}}, {}, 1, {{"c.txt", "c.txt"}}},
        {"a question mark", {{"c.txt", ""}, {"kanji.txt", "?.txt"}}, {}, 0, {{"c.txt", "c.txt"}}},
        {"a folder of two full-width dots, alone", {}, {{"dots", ".."}}, 0, {}},
        {"a folder that reads as another", {}, {{"x", ""}, {"x-infinity", "x"}}, 0, {{"x\\", ""}, {"x\\in.txt", "x"}}},
    };
    for (const BeyondCase& c : cases) {
        FakeFileSystem system;
        system.MakeFolder("C:\\w\\src");
        for (const auto& file : c.files) system.WriteFile("C:\\w\\src\\" + file.first, file.first);
        for (const auto& folder : c.folders) system.WriteFile("C:\\w\\src\\" + folder.first + "\\in.txt", folder.first);
        for (const auto& entry : c.files) {
            if (!entry.second.empty()) system.HoldNameBeyondCodePage("C:\\w\\src\\" + entry.first, entry.second);
        }
        for (const auto& entry : c.folders) {
            if (!entry.second.empty()) system.HoldNameBeyondCodePage("C:\\w\\src\\" + entry.first, entry.second);
        }
        EXPECT_EQ(CopyAll(system, "C:\\w\\src", "C:\\w\\out"), c.result) << c.what;
        EXPECT_EQ(system.Below("C:\\w\\out"), c.copied) << c.what;
        // Stopping on the error, every case meets one.
        EXPECT_EQ(CopyAll(system, "C:\\w\\src", "C:\\w\\out", nullptr, 1), 0) << c.what;
    }
}

}  // namespace
