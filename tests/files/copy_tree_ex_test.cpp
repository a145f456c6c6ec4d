#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/directory_link.h"
#include "tests/support/folder_creations.h"
#include "tests/support/library_module.h"
#include "tests/support/module_imports.h"
#include "tests/support/stack_fill.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tree_inspection.h"
#include "vozora.h"

namespace {

using vozora_test::DirExists;
using vozora_test::ListingOrder;
using vozora_test::ReadFileBytes;
using vozora_test::TempDir;
using vozora_test::TreeBelow;
using Tree = std::vector<std::string>;

// The walk itself, to reach its argument checks directly.
struct Walker : CekFileLib {
    using CekFileLib::WalkFolder;
};

// Null lists choose every file, and the two closing zeros let existing files be overwritten and
// keep the walk going after a failed operation.
int CopyAll(const std::string& source, const std::string& destination, int recurse = 1) {
    return CekFileLib::CopyTreeEx(source.c_str(), destination.c_str(), nullptr, nullptr, recurse, 0, 0);
}

// Names listed after `name` in folder, in listing order.
std::vector<std::string> ListedAfter(const std::string& folder, const std::string& name) {
    const std::vector<std::string> order = ListingOrder(folder);
    const auto at = std::find(order.begin(), order.end(), name);
    return at == order.end() ? std::vector<std::string>() : std::vector<std::string>(at + 1, order.end());
}

class CopyTreeExTest : public ::testing::Test {
protected:
    // One file carries the read-only and hidden attributes, so a walk that passes over hidden
    // entries would show up as a missing ro.txt.
    void SetUp() override {
        temp.WriteFile("src\\a.txt", "top");
        temp.WriteFile("src\\ro.txt", "read-only and hidden");
        ::SetFileAttributesA((temp / "src\\ro.txt").c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
        temp.WriteFile("src\\x\\y\\b.txt", "nested");
        temp.MakeDirs("src\\x\\empty");
        source = temp / "src";
        destination = temp / "out";
    }

    TempDir temp;
    std::string source;
    std::string destination;
};

// x\empty is absent because a destination folder is made only for a file copied into it.
const Tree kWholeTree = {"a.txt", "ro.txt", "x\\", "x\\y\\", "x\\y\\b.txt"};

TEST_F(CopyTreeExTest, MirrorsFilesAtEveryDepthAndSkipsEmptyFolders) {
    ASSERT_EQ(CopyAll(source, destination), 1);
    EXPECT_EQ(TreeBelow(destination), kWholeTree);
    EXPECT_EQ(ReadFileBytes(destination + "\\a.txt"), "top");
    EXPECT_EQ(ReadFileBytes(destination + "\\x\\y\\b.txt"), "nested");
    EXPECT_EQ(ReadFileBytes(destination + "\\ro.txt"), "read-only and hidden");
}

TEST(CopyTreeExFolders, EveryFolderWithFilesIsMadeWhicheverTheWalkMeetsFirst) {
    // Files beside files and beside folders at several depths: whatever the
    // listing order, each folder's files need their own destination folder.
    TempDir temp;
    // Each file holds its own path as text, so a later read shows that the right file reached the
    // right folder.
    for (const char* file :
         {"src\\a.txt", "src\\b.txt", "src\\p\\c.txt", "src\\p\\d.txt", "src\\p\\q\\e.txt", "src\\r\\f.txt"})
        temp.WriteFile(file, file);
    const Tree copied = {"a.txt", "b.txt", "p\\", "p\\c.txt", "p\\d.txt", "p\\q\\", "p\\q\\e.txt", "r\\", "r\\f.txt"};
    ASSERT_EQ(CopyAll(temp / "src", temp / "out"), 1);
    EXPECT_EQ(TreeBelow(temp / "out"), copied);
    EXPECT_EQ(ReadFileBytes(temp / "out\\p\\q\\e.txt"), "src\\p\\q\\e.txt");
    // A destination folder taken away between two copies is made again.
    vozora_test::RemoveTree(temp / "out\\p");
    // Runs over the files still present outside p, which works because existing files may be
    // overwritten.
    ASSERT_EQ(CopyAll(temp / "src", temp / "out"), 1);
    EXPECT_EQ(TreeBelow(temp / "out"), copied);
}

TEST_F(CopyTreeExTest, BlanksAndTrailingBackslashesAroundTheRootsAreTrimmed) {
    // The source gains two leading blanks, two backslashes and a trailing blank, the destination a
    // tab in front and a backslash and blank behind; both must still name the plain folders.
    ASSERT_EQ(CopyAll("  " + source + "\\\\ ", "\t" + destination + "\\ "), 1);
    EXPECT_EQ(TreeBelow(destination), kWholeTree);
}

TEST_F(CopyTreeExTest, WithoutRecursionOnlyTopLevelFilesAreCopied) {
    ASSERT_EQ(CopyAll(source, destination, 0), 1);
    EXPECT_EQ(TreeBelow(destination), (Tree{"a.txt", "ro.txt"}));
}

TEST_F(CopyTreeExTest, SameFolderInOtherLetterCaseIsRefused) {
    std::string upper = source;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    // An empty include list chooses nothing, so only the refusal gives 0.
    EXPECT_EQ(CekFileLib::CopyTreeEx(source.c_str(), destination.c_str(), "", nullptr, 1, 0, 0), 1);
    EXPECT_EQ(CekFileLib::CopyTreeEx(source.c_str(), upper.c_str(), "", nullptr, 1, 0, 0), 0);
    vozora_test::CurrentDirectory inSource(source);
    // Both roots fall back to the current directory, here the source, so they are one folder.
    EXPECT_EQ(CekFileLib::CopyTreeEx(nullptr, nullptr, "", nullptr, 1, 0, 0), 0);
}

TEST_F(CopyTreeExTest, NullRootsStandForTheCurrentDirectory) {
    {
        vozora_test::CurrentDirectory inSource(source);
        ASSERT_EQ(CekFileLib::CopyTreeEx(nullptr, destination.c_str(), nullptr, nullptr, 1, 0, 0), 1);
    }
    EXPECT_EQ(TreeBelow(destination), kWholeTree);
    const std::string second = temp / "second";
    // Made beforehand, since only an existing folder can become the current directory; out in the
    // first half is left for the copy to make.
    temp.MakeDirs("second");
    {
        vozora_test::CurrentDirectory inSecond(second);
        ASSERT_EQ(CekFileLib::CopyTreeEx(source.c_str(), nullptr, nullptr, nullptr, 1, 0, 0), 1);
    }
    EXPECT_EQ(TreeBelow(second), kWholeTree);
}

struct InsideCase {
    const char* source;       // below the temp folder; null for the current directory (src)
    const char* destination;  // below the temp folder
    int recurse;
    int expected;
    Tree made;  // what the destination then holds
};

// Copying into a subfolder with recursion would feed the walk its own output; without recursion
// only top-level files are taken, so src\out is allowed and receives a.txt and ro.txt.
TEST_F(CopyTreeExTest, DestinationInsideTheSourceIsRefusedOnlyWithRecursion) {
    temp.MakeDirs("src2");
    const InsideCase cases[] = {
        {"src", "src\\out", 1, 0, {}},
        {"SRC\\\\ ", "src\\OUT\\deeper\\ ", 1, 0, {}},
        {nullptr, "src\\out", 1, 0, {}},
        {"src", "src\\out", 0, 1, {"a.txt", "ro.txt"}},
        // A sibling that shares the source's name as a prefix is not inside it.
        {"src", "src2", 1, 1, kWholeTree},
    };
    for (const InsideCase& c : cases) {
        // Needed by the row with a null source, which then stands for src.
        vozora_test::CurrentDirectory inSource(source);
        const std::string from = c.source ? temp / c.source : std::string();
        const std::string to = temp / c.destination;
        EXPECT_EQ(
            CekFileLib::CopyTreeEx(c.source ? from.c_str() : nullptr, to.c_str(), nullptr, nullptr, c.recurse, 0, 0),
            c.expected)
            << c.destination;
        std::string made = to;
        made.erase(made.find_last_not_of(" \\") + 1);
        EXPECT_EQ(TreeBelow(made), c.made) << c.destination;
        vozora_test::RemoveTree(made);
    }
    // The source is as it was after all five cases: the refusals left no folder behind, and the
    // one copy allowed into it was removed again.
    EXPECT_EQ(TreeBelow(source), (Tree{"a.txt", "ro.txt", "x\\", "x\\empty\\", "x\\y\\", "x\\y\\b.txt"}));
}

// The system refuses such names as names (error 123), which says as much as
// "not found": nothing lies there, so the destination is not the source's.
TEST_F(CopyTreeExTest, ADestinationNamedAsNoFolderCanBeIsNotTakenForAFolderInsideTheSource) {
    for (const char* name : {"bad\x01name", "bad*name", "bad|name"}) {
        const std::string to = temp / name + "\\in";
        // An empty include list chooses no file: a walk that runs gives 1 and writes nothing.
        EXPECT_EQ(CekFileLib::CopyTreeEx(source.c_str(), to.c_str(), "", nullptr, 1, 0, 0), 1) << name;
    }
}

// A source beside other content of its parent, where the destination goes
// too; links are made into it per case.
class LinkedTree {
public:
    // Only through a link can the copy reach beside.txt and other\c.txt, so their presence in a
    // result shows that a link was followed.
    LinkedTree() {
        temp.WriteFile("src\\a.txt", "alpha\n");
        temp.WriteFile("src\\x\\b.txt", "bravo!\n");
        temp.WriteFile("src\\x\\y\\d.txt", "delta.\r\n");
        temp.WriteFile("beside.txt", "beside the source");
        temp.WriteFile("other\\c.txt", "elsewhere");
    }

    // link and target below the temp folder; an empty target is the temp folder itself.
    void Link(const std::string& link, const std::string& target) const {
        vozora_test::MakeDirectoryLink(temp / link, target.empty() ? temp.path() : temp / target);
    }

    TempDir temp;
};

const Tree kLinkedSource = {"a.txt", "x\\", "x\\b.txt", "x\\y\\", "x\\y\\d.txt"};

Tree With(Tree tree, const Tree& more) {
    // Vectors compare element by element, so the expected list needs the sorted order of the
    // listing it is held against; an added keep.txt belongs between a.txt and x\.
    tree.insert(tree.end(), more.begin(), more.end());
    std::sort(tree.begin(), tree.end());
    return tree;
}

TEST_F(CopyTreeExTest, ASourceInsideTheDestinationIsCopiedWholeButNotWhatElseLiesThere) {
    // The source's folders lie within the destination too; a link to another
    // folder there leads to what the copy may write to.
    temp.WriteFile("other\\c.txt", "beside the source");
    vozora_test::MakeDirectoryLink(temp / "src\\x\\other", temp / "other");
    const Tree sourceBefore = TreeBelow(source);
    ASSERT_EQ(CopyAll(source, temp.path()), 1);
    EXPECT_EQ(TreeBelow(source), sourceBefore);
    const Tree copied = With(kWholeTree, {"other\\", "other\\c.txt", "src\\"});
    Tree below = TreeBelow(temp.path());
    below.erase(
        std::remove_if(below.begin(), below.end(),
                       [](const std::string& entry) { return entry.rfind("src\\", 0) == 0 && entry != "src\\"; }),
        below.end());
    EXPECT_EQ(below, copied);
    EXPECT_EQ(ReadFileBytes(temp / "x\\y\\b.txt"), "nested");
}

struct LinkCase {
    const char* what;
    const char* link;  // below the temp folder
    const char* target;
    bool destinationExists;  // then holding keep.txt
    Tree copied;
};

TEST(CopyTreeExLinks, FoldersAlreadyOnTheWalkAndTheDestinationArePassedOverAndOthersCopied) {
    // The link up leads to the folder holding src, beside.txt, other and out. src is already on
    // the walk and out is the destination, so just the other two are expected below up.
    const Tree parentContent = {"up\\", "up\\beside.txt", "up\\other\\", "up\\other\\c.txt"};
    const LinkCase cases[] = {
        {"link to the parent that holds the destination", "src\\up", "", false, With(kLinkedSource, parentContent)},
        {"the same, destination already there", "src\\up", "", true, With(kLinkedSource, parentContent)},
        {"link to the source itself", "src\\x\\back", "src", false, kLinkedSource},
        {"link to a folder between", "src\\x\\y\\loop", "src\\x", false, kLinkedSource},
        {"link to the destination", "src\\x\\into", "out", true, kLinkedSource},
        {"link elsewhere", "src\\x\\ext", "other", false, With(kLinkedSource, {"x\\ext\\", "x\\ext\\c.txt"})},
    };
    for (const LinkCase& c : cases) {
        LinkedTree tree;
        if (c.destinationExists) tree.temp.WriteFile("out\\keep.txt", "kept");
        tree.Link(c.link, c.target);
        const Tree sourceBefore = TreeBelow(tree.temp / "src");
        EXPECT_EQ(CopyAll(tree.temp / "src", tree.temp / "out"), 1) << c.what;
        EXPECT_EQ(TreeBelow(tree.temp / "out"), c.destinationExists ? With(c.copied, {"keep.txt"}) : c.copied)
            << c.what;
        EXPECT_EQ(ReadFileBytes(tree.temp / "out\\x\\y\\d.txt"), "delta.\r\n") << c.what;
        EXPECT_EQ(TreeBelow(tree.temp / "src"), sourceBefore) << c.what;
    }
}

TEST(CopyTreeExLinks, ALinkToAFolderWithinTheDestinationIsPassedOver) {
    const Tree copied = {"a.txt", "x\\", "x\\b.txt", "x\\y\\", "x\\y\\c.txt", "z\\", "z\\d.txt"};
    const struct {
        const char* what;
        const char* link;    // below the temp folder
        const char* target;  // below out
        const char* kept;    // a file that stood below out before, if any
    } cases[] = {
        {"a folder the walk makes", "src\\z\\toX", "x", nullptr},
        {"one the walk makes deeper down", "src\\z\\toX", "x\\y", nullptr},
        {"one the walk makes only after it lists the link", "src\\0toX", "x", nullptr},
        {"a folder that stood in the destination", "src\\z\\toX", "old", "old\\kept.txt"},
        {"one that stood there and that the walk fills", "src\\z\\toX", "x", "x\\kept.txt"},
    };
    for (const auto& c : cases) {
        TempDir temp;
        for (const char* file : {"src\\a.txt", "src\\x\\b.txt", "src\\x\\y\\c.txt", "src\\z\\d.txt"})
            temp.WriteFile(file, file);
        // A link is made to an existing folder only.
        temp.MakeDirs(std::string("out\\") + c.target);
        vozora_test::MakeDirectoryLink(temp / c.link, temp / (std::string("out\\") + c.target));
        vozora_test::RemoveTree(temp / "out");
        Tree expected = copied;
        if (c.kept != nullptr) {
            temp.WriteFile(std::string("out\\") + c.kept, "kept");
            const std::string keptFolder = std::string(c.kept).substr(0, std::string(c.kept).rfind('\\') + 1);
            for (const std::string& entry : {keptFolder, std::string(c.kept)}) {
                if (std::find(expected.begin(), expected.end(), entry) == expected.end()) expected.push_back(entry);
            }
            std::sort(expected.begin(), expected.end());
        }
        const std::string what =
            std::string(c.what) + "; src listed as " + ::testing::PrintToString(ListingOrder(temp / "src"));
        EXPECT_EQ(CopyAll(temp / "src", temp / "out"), 1) << what;
        EXPECT_EQ(TreeBelow(temp / "out"), expected) << what;
        EXPECT_EQ(ReadFileBytes(temp / "out\\x\\y\\c.txt"), "src\\x\\y\\c.txt") << what;
    }
}

// The system's short name of an existing path; throws when it has none of
// its own, as then it would not tell the case apart.
std::string ShortName(const std::string& path) {
    char name[MAX_PATH];
    // On success the length leaves out the terminator; for a buffer too small it is the size
    // needed, so a value at or above sizeof name means no usable name was written.
    const DWORD length = ::GetShortPathNameA(path.c_str(), name, sizeof name);
    if (length == 0 || length >= sizeof name || std::string(name).find('~') == std::string::npos)
        throw std::runtime_error("no short name for " + path);
    return name;
}

TEST(CopyTreeExLinks, ALinkBackIsPassedOverHoweverTheRootsAreNamed) {
    // A source with a long name, so that its short name differs.
    const Tree copied = {"a.txt", "x\\", "x\\b.txt"};
    const struct {
        const char* link;
        const char* target;  // below the temp folder; empty for the temp folder
        Tree copied;
    } links[] = {
        {"source-folder\\x\\back", "source-folder", copied},
        {"source-folder\\x\\up", "", With(copied, {"x\\up\\", "x\\up\\beside.txt"})},
    };
    using Naming = std::pair<std::string, std::string> (*)(const std::string&, const std::string&);
    // Lambdas without captures convert to the plain function pointer type. Each takes the real
    // source and destination and returns the spelling to pass to the copy.
    const struct {
        const char* what;
        Naming name;
    } namings[] = {
        {"as made", [](const std::string& s, const std::string& d) { return std::make_pair(s, d); }},
        {"in other letter case",
         [](const std::string& s, const std::string& d) {
             std::string upper = s;
             std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
             return std::make_pair(upper, d);
         }},
        {"both through another drive letter",
         [](const std::string& s, const std::string& d) {
             return std::make_pair(vozora_test::HostDriveAlias(s), vozora_test::HostDriveAlias(d));
         }},
        {"the source by its short name",
         [](const std::string& s, const std::string& d) { return std::make_pair(ShortName(s), d); }},
    };
    // Two links under four spellings make eight runs, each on a fresh tree. The link is made with
    // the plain path in all of them, so under the later spellings the loop cannot be found by
    // comparing root and link target letter by letter.
    for (const auto& link : links) {
        for (const auto& naming : namings) {
            TempDir temp;
            temp.WriteFile("source-folder\\a.txt", "alpha");
            temp.WriteFile("source-folder\\x\\b.txt", "bravo");
            temp.WriteFile("beside.txt", "beside the source");
            vozora_test::MakeDirectoryLink(temp / link.link, *link.target ? temp / link.target : temp.path());
            const auto roots = naming.name(temp / "source-folder", temp / "out");
            const std::string what = std::string(link.link) + ", roots " + naming.what + ": " + roots.first;
            EXPECT_EQ(CopyAll(roots.first, roots.second), 1) << what;
            EXPECT_EQ(TreeBelow(temp / "out"), link.copied) << what;
        }
    }
}

TEST(CopyTreeExLinks, ADestinationThroughADriveWhoseRootIsAPlainFolderIsPassedOver) {
    LinkedTree tree;
    // inner holds only the destination, so once that is passed over no file is left in it and no
    // inner folder appears in the expected result.
    tree.temp.WriteFile("src\\inner\\out\\keep.txt", "kept");
    // The mapped drive's root is src\inner, so its \out is the folder with keep.txt under a path
    // that shows no trace of src.
    const vozora_test::MappedDrive drive(tree.temp / "src\\inner");
    // The system names the destination by that drive, so it is not seen
    // inside the source; where the walk meets it, it is passed over.
    EXPECT_EQ(CopyAll(tree.temp / "src", drive.root() + "\\out"), 1) << drive.root();
    EXPECT_EQ(TreeBelow(tree.temp / "src\\inner\\out"), With(kLinkedSource, {"keep.txt"})) << drive.root();
}

// What the walk asks the system while routed here: how many folders it
// looks up, and the paths whose attributes it reads.
using FinalPathFunction = DWORD(WINAPI*)(HANDLE, LPSTR, DWORD, DWORD);
using AttributesFunction = DWORD(WINAPI*)(LPCSTR);
FinalPathFunction systemFinalPath = nullptr;
AttributesFunction systemAttributes = nullptr;
int lookUps = 0;
Tree attributeQueries;

DWORD WINAPI CountedFinalPath(HANDLE handle, LPSTR path, DWORD capacity, DWORD flags) {
    ++lookUps;
    return systemFinalPath(handle, path, capacity, flags);
}

DWORD WINAPI RecordedAttributes(LPCSTR path) {
    attributeQueries.push_back(path);
    return systemAttributes(path);
}

class SystemQuestions {
public:
    SystemQuestions()
        : finalPaths_(vozora_test::LibraryModule(), "KERNEL32.dll", "GetFinalPathNameByHandleA",
                      reinterpret_cast<void*>(&CountedFinalPath)),
          attributes_(vozora_test::LibraryModule(), "KERNEL32.dll", "GetFileAttributesA",
                      reinterpret_cast<void*>(&RecordedAttributes)) {
        systemFinalPath = reinterpret_cast<FinalPathFunction>(finalPaths_.original());
        systemAttributes = reinterpret_cast<AttributesFunction>(attributes_.original());
        lookUps = 0;
        attributeQueries.clear();
    }

    bool active() const { return finalPaths_.original() != nullptr && attributes_.original() != nullptr; }

private:
    const vozora_test::ImportReplacement finalPaths_;
    const vozora_test::ImportReplacement attributes_;
};

// Looking a folder up costs opening it, so the walk asks the system only
// where a path's text could mislead.
TEST(CopyTreeExCost, PlainRootsAndFoldersAreToldByTheirTextAlone) {
    LinkedTree tree;
    const std::string src = tree.temp / "src";
    {
        const SystemQuestions asked;
        ASSERT_TRUE(asked.active());
        EXPECT_EQ(CopyAll(src, tree.temp / "out\\new\\deeper"), 1);
        EXPECT_EQ(lookUps, 0);
        // Below a missing folder there is nothing to ask about.
        EXPECT_EQ(attributeQueries, (Tree{src, tree.temp / "out"}));
    }
    EXPECT_EQ(TreeBelow(tree.temp / "out\\new\\deeper"), kLinkedSource);
    tree.Link("via-link", "src");
    const SystemQuestions asked;
    EXPECT_EQ(CopyAll(tree.temp / "via-link", tree.temp / "other-out"), 1);
    EXPECT_GT(lookUps, 0);
    EXPECT_EQ(TreeBelow(tree.temp / "other-out"), kLinkedSource);
}

struct AliasCase {
    const char* what;
    std::string source;
    std::string destination;
};

TEST(CopyTreeExLinks, ADestinationInsideTheSourceIsRefusedHoweverItIsNamed) {
    LinkedTree tree;
    tree.Link("same", "src");
    const std::string src = tree.temp / "src";
    // Proves that the alias reaches the same files; otherwise a refusal below could come from a
    // drive that leads nowhere.
    ASSERT_TRUE(vozora_test::FileExists(vozora_test::HostDriveAlias(src) + "\\a.txt"));
    // In the first row missing does not exist, yet missing\..\src\out reduces to src\out, which is
    // inside the source.
    const AliasCase cases[] = {
        {"a detour through a missing folder", src, tree.temp / "missing\\..\\src\\out"},
        {"a detour inside the source", src, src + "\\x\\..\\out"},
        {"another drive letter", src, vozora_test::HostDriveAlias(src + "\\out")},
        {"the source through another drive letter", vozora_test::HostDriveAlias(src), src + "\\out"},
        {"the source itself through another drive letter", src, vozora_test::HostDriveAlias(src)},
        {"a link to the source", src, tree.temp / "same\\out"},
        {"an existing folder through another drive letter", src, vozora_test::HostDriveAlias(src + "\\x\\y")},
    };
    // Covers the whole temp folder, so a refused copy may not even leave a new folder beside the
    // source.
    const Tree before = TreeBelow(tree.temp.path());
    for (const AliasCase& c : cases) {
        EXPECT_EQ(CopyAll(c.source, c.destination), 0) << c.what;
        EXPECT_EQ(TreeBelow(tree.temp.path()), before) << c.what;
    }
}

// The system names a drive's root with its separator; that must not hide
// what lies inside it.
TEST(CopyTreeExLinks, ADestinationInsideASourceThatIsADrivesRootIsRefused) {
    LinkedTree tree;
    const std::string src = tree.temp / "src";
    const vozora_test::MappedDrive drive(src);
    const Tree before = TreeBelow(tree.temp.path());
    for (const std::string& destination : {src + "\\out", src + "\\x\\out"}) {
        EXPECT_EQ(CopyAll(drive.root() + "\\", destination), 0) << destination;
        EXPECT_EQ(TreeBelow(tree.temp.path()), before) << destination;
    }
}

TEST(CopyTreeExLinks, ADestinationBesideTheSourceIsCopiedHoweverItIsNamed) {
    LinkedTree tree;
    const std::string src = tree.temp / "src", out = tree.temp / "out";
    // Some of these paths start with the source's text but leave it again: src\x\..\..\out goes up
    // twice and ends at out beside src, so a bare prefix check on the unresolved text would refuse
    // it.
    const AliasCase cases[] = {
        {"a detour through the source", src, src + "\\..\\out"},
        {"a deeper detour", src, src + "\\x\\..\\..\\out"},
        {"another drive letter", src, vozora_test::HostDriveAlias(out)},
        {"the source through another drive letter", vozora_test::HostDriveAlias(src), src + "\\..\\out"},
    };
    for (const AliasCase& c : cases) {
        EXPECT_EQ(CopyAll(c.source, c.destination), 1) << c.what;
        EXPECT_EQ(TreeBelow(out), kLinkedSource) << c.what;
        vozora_test::RemoveTree(out);
    }
    // Named through a link inside the source that leads to its parent: the
    // link is walked, and the destination met there is passed over.
    tree.Link("src\\up", "");
    EXPECT_EQ(CopyAll(src, src + "\\up\\out"), 1);
    EXPECT_EQ(TreeBelow(out), With(kLinkedSource, {"up\\", "up\\beside.txt", "up\\other\\", "up\\other\\c.txt"}));
}

struct ListCase {
    const char* include;
    const char* exclude;
    Tree copied;
};

TEST(CopyTreeExLists, IncludeAndExcludeTokens) {
    // Kept as named strings, because the rows hold bare pointers into them until the loop ends.
    const std::string longToken(300, '*');
    const std::string longLast = "*.csv;" + longToken;
    const Tree all = {"a.b.bak", "a.bak", "notes.csv", "report.TXT", "temp.txt", "x.doc"};
    // An empty token ahead of a separator matches every name: "*.txt;;*.doc" includes all files,
    // and ";" as the exclude list leaves none. A separator at the end adds no such token, so "
    // *.csv ,x.doc;" picks just two. A list that is wholly empty differs again: as include it
    // chooses nothing, as exclude it removes nothing. Matching ignores case, as *.txt takes
    // report.TXT.
    const ListCase cases[] = {
        {nullptr, nullptr, all},
        {"", nullptr, {}},
        {";", nullptr, all},
        {"*.txt;;*.doc", nullptr, all},
        {"*.txt,;*.doc", nullptr, all},
        {"*.txt;*.doc", "temp*", {"report.TXT", "x.doc"}},
        {" *.csv ,x.doc;", nullptr, {"notes.csv", "x.doc"}},
        // The star stops at the first dot, so a.b.bak is not "*.bak".
        {nullptr, "*.bak", {"a.b.bak", "notes.csv", "report.TXT", "temp.txt", "x.doc"}},
        {nullptr, "", all},
        {nullptr, ";", {}},
        // A token too long for its buffer matches no name, and is never cut to one that would.
        {longToken.c_str(), nullptr, {}},
        {nullptr, longToken.c_str(), all},
        {longLast.c_str(), nullptr, {"notes.csv"}},
    };
    TempDir temp;
    for (const std::string& name : all) temp.WriteFile("src\\" + name, name);
    for (const ListCase& c : cases) {
        const std::string out = temp / "out";
        const std::string label = std::string("include ") + (c.include ? c.include : "null") + ", exclude " +
                                  (c.exclude ? c.exclude : "null");
        EXPECT_EQ(CekFileLib::CopyTreeEx((temp / "src").c_str(), out.c_str(), c.include, c.exclude, 1, 0, 0), 1)
            << label;
        EXPECT_EQ(TreeBelow(out), c.copied) << label;
        // No file copied, no destination root made.
        EXPECT_EQ(DirExists(out), !c.copied.empty()) << label;
        vozora_test::RemoveTree(out);
    }
}

TEST(CopyTreeExLists, FoldersAreWalkedWhateverTheirNames) {
    TempDir temp;
    temp.WriteFile("src\\temp\\inner.txt", "in");
    temp.WriteFile("src\\old\\only.bak", "left out");
    // The token temp would match the folder's name, but the lists are applied to files only, so
    // temp\inner.txt is copied; old is walked too and leaves no folder, as its one file is
    // excluded.
    ASSERT_EQ(CekFileLib::CopyTreeEx((temp / "src").c_str(), (temp / "out").c_str(), nullptr, "temp;*.bak", 1, 0, 0),
              1);
    EXPECT_EQ(TreeBelow(temp / "out"), (Tree{"temp\\", "temp\\inner.txt"}));
}

TEST(CopyTreeExFailures, FailIfExistsSparesTheExistingFile) {
    TempDir temp;
    temp.WriteFile("src\\a.txt", "new");
    temp.WriteFile("out\\a.txt", "old");
    const std::string from = temp / "src", to = temp / "out";
    // The sixth argument set to 1 turns an existing target into a failed copy.
    EXPECT_EQ(CekFileLib::CopyTreeEx(from.c_str(), to.c_str(), nullptr, nullptr, 1, 1, 0), 0);
    EXPECT_EQ(ReadFileBytes(to + "\\a.txt"), "old");
    EXPECT_EQ(CekFileLib::CopyTreeEx(from.c_str(), to.c_str(), nullptr, nullptr, 1, 0, 0), 1);
    EXPECT_EQ(ReadFileBytes(to + "\\a.txt"), "new");
}

TEST(CopyTreeExFailures, WithoutStopTheLastOperationDecides) {
    const char* const names[] = {"a.txt", "b.txt", "c.txt"};
    // One spared file at each place in the listing: only the last one turns the result.
    for (const char* spared : names) {
        TempDir temp;
        for (const char* name : names) temp.WriteFile(std::string("src\\") + name, "new");
        temp.WriteFile(std::string("out\\") + spared, "old");
        const std::string from = temp / "src", to = temp / "out";
        // With the listing a, b, c, sparing b fails the second copy but c then succeeds and gives
        // 1; sparing c makes the failure the last operation and gives 0.
        const int expected = ListingOrder(from).back() == spared ? 0 : 1;
        EXPECT_EQ(CekFileLib::CopyTreeEx(from.c_str(), to.c_str(), nullptr, nullptr, 1, 1, 0), expected) << spared;
        for (const char* name : names)
            EXPECT_EQ(ReadFileBytes(to + "\\" + name), name == spared ? "old" : "new") << spared << ", " << name;
    }
}

TEST(CopyTreeExFailures, StopOnErrorEndsTheWalkAtTheFirstFailedCopy) {
    TempDir temp;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) temp.WriteFile(std::string("src\\") + name, "new");
    temp.WriteFile("out\\b.txt", "old");
    const std::string from = temp / "src", to = temp / "out";
    EXPECT_EQ(CekFileLib::CopyTreeEx(from.c_str(), to.c_str(), nullptr, nullptr, 1, 1, 1), 0);
    EXPECT_EQ(ReadFileBytes(to + "\\b.txt"), "old");
    // Files listed ahead of b.txt may have been copied and are not checked; in the order a, b, c,
    // d it is c and d that must be missing.
    for (const std::string& later : ListedAfter(from, "b.txt"))
        EXPECT_FALSE(vozora_test::FileExists(to + "\\" + later)) << later << " was copied after the failure";
}

TEST(CopyTreeExFailures, AFolderThatCouldNotBeMadeIsTriedAgainAtTheNextFileUntilMade) {
    TempDir temp;
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) temp.WriteFile(std::string("src\\sub\\") + name, name);
    temp.MakeDirs("out");
    const std::string folder = temp / "out\\sub";
    const std::vector<std::string> order = ListingOrder(temp / "src\\sub");
    ASSERT_EQ(order.size(), 3u);
    int result = -1;
    std::vector<std::string> creations;
    {
        const vozora_test::RecordedFolderCreations recorded(folder);
        ASSERT_TRUE(recorded.routed());
        result = CopyAll(temp / "src", temp / "out");
        creations = recorded.paths();
    }
    // The first file's creation is refused and only its copy fails; the
    // second file's makes it, and the third finds it made.
    EXPECT_EQ(creations, (std::vector<std::string>{folder, folder}));
    EXPECT_EQ(result, 1);
    Tree copied = {"sub\\", "sub\\" + order[1], "sub\\" + order[2]};
    std::sort(copied.begin(), copied.end());
    EXPECT_EQ(TreeBelow(temp / "out"), copied);
}

// the library's final-path call answering as the system does when it cannot
// name a handle's path (0) or needs more room than it was given.
struct FinalPathFault {
    bool needsMoreRoom = false;
    int calls = 0;
};
FinalPathFault* finalPathFault = nullptr;

DWORD WINAPI UnnamedFinalPath(HANDLE, LPSTR, DWORD room, DWORD) {
    ++finalPathFault->calls;
    if (finalPathFault->needsMoreRoom) return room + 100;
    ::SetLastError(ERROR_INVALID_FUNCTION);
    return 0;
}

TEST(CopyTreeExLinks, AFolderWhoseFinalPathTheSystemCannotGiveIsNeverWalked) {
    for (const bool needsMoreRoom : {false, true}) {
        const std::string what = needsMoreRoom ? "more room needed" : "no final path";
        LinkedTree tree;
        tree.temp.WriteFile("out\\keep.txt", "kept");
        tree.Link("src\\x\\into", "out");
        const std::string src = tree.temp / "src", out = tree.temp / "out", other = tree.temp / "other-out";
        FinalPathFault fault{needsMoreRoom};
        finalPathFault = &fault;
        const vozora_test::ImportReplacement route(vozora_test::LibraryModule(), "KERNEL32.dll",
                                                   "GetFinalPathNameByHandleA",
                                                   reinterpret_cast<void*>(&UnnamedFinalPath));
        ASSERT_NE(route.original(), nullptr);
        // The link is looked up and can be located nowhere: its entry fails
        // and stops the walk, and nothing is read through it.
        vozora_test::ZeroStackBelow();
        EXPECT_EQ(CekFileLib::CopyTreeEx(src.c_str(), out.c_str(), nullptr, nullptr, 1, 0, 1), 0) << what;
        EXPECT_GT(fault.calls, 0) << what;
        for (const std::string& entry : TreeBelow(out))
            EXPECT_NE(entry.rfind("x\\into", 0), 0u) << what << ": " << entry;
        // Roots on two drives are looked up: they are refused untouched.
        vozora_test::ZeroStackBelow();
        EXPECT_EQ(CopyAll(vozora_test::HostDriveAlias(src), other), 0) << what;
        EXPECT_FALSE(DirExists(other)) << what;
        finalPathFault = nullptr;
    }
}

// A source root padded so that the subfolder's own path fits 259 characters
// but its search pattern does not: the subfolder cannot be listed.
class UnlistableSubfolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        temp.WriteFile("src\\f1.txt", "1");
        temp.WriteFile("src\\z2.txt", "2");
        root = vozora_test::PaddedPath(temp / "src", 242);
        // With a root of 242 characters the name gets 14 letters, and 242 + 1 + 14 = 257 leaves
        // room for just two more within the limit of 259.
        subfolder = std::string(256 - root.size(), 's');  // root, "\" and the name: 257 characters
        // Written through the shorter unpadded path, so the file can be made although the walk
        // from root cannot list its folder.
        temp.WriteFile("src\\" + subfolder + "\\inner.txt", "never reached");
        destination = temp / "out";
    }

    TempDir temp;
    std::string root;
    std::string subfolder;
    std::string destination;
};

TEST_F(UnlistableSubfolderTest, WithoutStopTheWalkGoesOnAndTheLastOperationDecides) {
    const std::string src = temp / "src";
    // The failed listing counts as an operation like a copy, so it decides the result only when
    // the subfolder is the last entry.
    const int expected = ListingOrder(src).back() == subfolder ? 0 : 1;
    EXPECT_EQ(CekFileLib::CopyTreeEx(root.c_str(), destination.c_str(), nullptr, nullptr, 1, 0, 0), expected);
    EXPECT_EQ(TreeBelow(destination), (Tree{"f1.txt", "z2.txt"}));
    // With only f1.txt left, the subfolder is met before or after it.
    ::DeleteFileA((src + "\\z2.txt").c_str());
    // Listed by name the order was f1, the subfolder, z2, which gives 1; without z2 the subfolder
    // comes last and gives 0.
    const int withoutZ = ListingOrder(src).back() == subfolder ? 0 : 1;
    EXPECT_EQ(CekFileLib::CopyTreeEx(root.c_str(), destination.c_str(), nullptr, nullptr, 1, 0, 0), withoutZ);
    // Equal expectations would mean that one of the two outcomes was never tried.
    EXPECT_NE(withoutZ, expected) << "the fixture no longer puts the subfolder between the files";
}

TEST_F(UnlistableSubfolderTest, StopOnErrorEndsTheWalkThere) {
    EXPECT_EQ(CekFileLib::CopyTreeEx(root.c_str(), destination.c_str(), nullptr, nullptr, 1, 0, 1), 0);
    for (const std::string& later : ListedAfter(temp / "src", subfolder))
        EXPECT_FALSE(vozora_test::FileExists(destination + "\\" + later)) << later;
    EXPECT_FALSE(DirExists(destination + "\\" + subfolder));
}

TEST(CopyTreeExFailures, AFileWhosePathsWouldNotFitFailsAndIsNeverCut) {
    TempDir temp;
    const std::string longName = "a-rather-long-name.txt";
    temp.WriteFile("src\\s.txt", "short");
    temp.WriteFile("src\\" + longName, "long");
    temp.MakeDirs("out");
    const std::string source = temp / "src", out = temp / "out";
    // Padded source: the long name's source path is over 259; padded destination: its destination path is.
    const std::string paddedSource = vozora_test::PaddedPath(source, 260 - longName.size());
    // The name has 22 characters, so either root is padded to 238: with the backslash the long
    // path takes 261, over the limit, while s.txt takes 244 and fits.
    const std::string paddedOut = vozora_test::PaddedPath(out, 260 - longName.size());
    struct {
        std::string from, to;
    } cases[] = {{paddedSource, out}, {source, paddedOut}};
    for (const auto& c : cases) {
        const int expected = ListingOrder(source).back() == longName ? 0 : 1;
        EXPECT_EQ(CekFileLib::CopyTreeEx(c.from.c_str(), c.to.c_str(), nullptr, nullptr, 1, 0, 0), expected)
            << c.from << " to " << c.to;
        EXPECT_EQ(TreeBelow(out), (Tree{"s.txt"})) << c.from << " to " << c.to;
        // The include list picks the long name alone, so its failure is the result in any listing
        // order.
        EXPECT_EQ(CekFileLib::CopyTreeEx(c.from.c_str(), c.to.c_str(), longName.c_str(), nullptr, 1, 0, 1), 0);
        ::DeleteFileA((out + "\\s.txt").c_str());
    }
}

// A cut root would name another folder, so one that does not fit is refused.
TEST(CopyTreeExFailures, ARootThatDoesNotFitIsRefused) {
    TempDir temp;
    temp.WriteFile("src\\a.txt", "a");
    const std::string source = temp / "src", out = temp / "out";
    struct {
        std::string from, to;
    } cases[] = {{vozora_test::PaddedPath(source, 300), out}, {source, vozora_test::PaddedPath(out, 300)}};
    for (const auto& c : cases) {
        EXPECT_EQ(CopyAll(c.from, c.to), 0) << c.from << " to " << c.to;
        EXPECT_FALSE(DirExists(out)) << c.from << " to " << c.to;
    }
}

TEST(WalkFolder, RefusesMissingArgumentsAndFoldersThatCannotBeListed) {
    TempDir temp;
    temp.WriteFile("src\\a.txt", "a");
    const std::string src = temp / "src", out = temp / "out", file = temp / "src\\a.txt";
    const std::string missing = temp / "missing";
    // The first argument is the root that entry paths are measured against, the second the folder
    // to list; each of the three paths is refused when null, while null lists are accepted.
    EXPECT_EQ(Walker::WalkFolder(nullptr, src.c_str(), out.c_str(), nullptr, nullptr, 1, 0, 0), 0);
    EXPECT_EQ(Walker::WalkFolder(src.c_str(), nullptr, out.c_str(), nullptr, nullptr, 1, 0, 0), 0);
    EXPECT_EQ(Walker::WalkFolder(src.c_str(), src.c_str(), nullptr, nullptr, nullptr, 1, 0, 0), 0);
    EXPECT_EQ(Walker::WalkFolder(missing.c_str(), missing.c_str(), out.c_str(), nullptr, nullptr, 1, 0, 0), 0);
    EXPECT_EQ(Walker::WalkFolder(file.c_str(), file.c_str(), out.c_str(), nullptr, nullptr, 1, 0, 0), 0);
    EXPECT_EQ(CopyAll(missing, out), 0);
    // A root longer than the entries' paths leaves nothing to mirror below the destination.
    const std::string longRoot = src + "\\longer-than-any-entry";
    EXPECT_EQ(Walker::WalkFolder(longRoot.c_str(), src.c_str(), out.c_str(), nullptr, nullptr, 1, 0, 0), 0);
    EXPECT_FALSE(DirExists(out));
    // The same folder and destination with a fitting root succeed, so the refusal before came from
    // the root alone.
    ASSERT_EQ(Walker::WalkFolder(src.c_str(), src.c_str(), out.c_str(), nullptr, nullptr, 1, 0, 0), 1);
    EXPECT_EQ(TreeBelow(out), (Tree{"a.txt"}));
}

// Roots whose locations cannot be told leave the walk unguarded, not empty:
// it still goes into the subfolder, whose copy then fails.
TEST(WalkFolder, RootsThatCannotBeLocatedStillHaveTheirSubfoldersWalked) {
    TempDir temp;
    temp.WriteFile("src\\sub\\f.txt", "f");
    const std::string src = temp / "src";
    const std::string unlocatable = vozora_test::PaddedPath(temp / "out", 600);
    EXPECT_EQ(Walker::WalkFolder(src.c_str(), src.c_str(), unlocatable.c_str(), nullptr, nullptr, 1, 0, 0), 0);
    EXPECT_FALSE(DirExists(temp / "out"));
}

}  // namespace
