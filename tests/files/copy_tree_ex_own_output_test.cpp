// The tree copy against its own output and against names it cannot spell,
// on the real file system: a copy never reads what it wrote, never writes
// into its source, and never copies one file as another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/directory_link.h"
#include "tests/support/library_module.h"
#include "tests/support/module_imports.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tree_inspection.h"
#include "tests/support/wide_names.h"
#include "vozora.h"

namespace {

using vozora_test::ReadFileBytes;
using vozora_test::TempDir;
using vozora_test::TreeBelow;
using Tree = std::vector<std::string>;

int CopyAll(const std::string& source, const std::string& destination, const char* include = nullptr,
            int stopOnError = 0) {
    return CekFileLib::CopyTreeEx(source.c_str(), destination.c_str(), include, nullptr, 1, 0, stopOnError);
}

TEST(CopyTreeExOwnOutput, AFolderListedWithATrailingDotIsNeverReadAsTheDestination) {
    TempDir temp;
    temp.WriteFile("src\\a.txt", "a");
    temp.WriteFile("out\\keep.txt", "kept");
    vozora_test::MakeDirectoryLink(temp / "src\\up", temp.path());
    // The system reads "out.\*.*" as "out\*.*".
    vozora_test::MakeWideFolder(temp.path(), L"out.");
    vozora_test::MakeWideFile(temp / "out.", L"inner.txt", "beside");
    CopyAll(temp / "src", temp / "out");
    vozora_test::RemoveDirectoryLink(temp / "src\\up");
    vozora_test::RemoveWideTree(temp.path(), L"out.");
    // Only the source's own files; what was there stays as it was.
    EXPECT_EQ(TreeBelow(temp / "out"), (Tree{"a.txt", "keep.txt"}));
    EXPECT_EQ(ReadFileBytes(temp / "out\\keep.txt"), "kept");
}

TEST(CopyTreeExOwnOutput, ASourceInsideTheDestinationIsNeverWrittenInto) {
    TempDir temp;
    temp.WriteFile("out\\s\\v.txt", "v");
    temp.WriteFile("out\\s\\s\\t\\u.txt", "u");
    const Tree sourceBefore = TreeBelow(temp / "out\\s");
    // out\s\s mirrors onto out\s, the source itself: that entry fails.
    EXPECT_EQ(CopyAll(temp / "out\\s", temp / "out", nullptr, 1), 0);
    CopyAll(temp / "out\\s", temp / "out");
    EXPECT_EQ(TreeBelow(temp / "out\\s"), sourceBefore);
    EXPECT_EQ(ReadFileBytes(temp / "out\\v.txt"), "v");
    EXPECT_FALSE(vozora_test::FileExists(temp / "out\\t\\u.txt"));
}

TEST(CopyTreeExOwnOutput, ALinkInTheDestinationIntoTheSourceIsNeverWrittenThrough) {
    TempDir temp;
    temp.WriteFile("src\\m\\g.txt", "g");
    temp.WriteFile("src\\lnk\\f.txt", "f");
    temp.MakeDirs("out");
    vozora_test::MakeDirectoryLink(temp / "out\\lnk", temp / "src\\m");
    const Tree sourceBefore = TreeBelow(temp / "src");
    const std::vector<std::string> order = vozora_test::ListingOrder(temp / "src");
    EXPECT_EQ(CopyAll(temp / "src", temp / "out"), order.back() == "lnk" ? 0 : 1);
    vozora_test::RemoveDirectoryLink(temp / "out\\lnk");
    EXPECT_EQ(TreeBelow(temp / "src"), sourceBefore);
    EXPECT_EQ(TreeBelow(temp / "out"), (Tree{"m\\", "m\\g.txt"}));
}

TEST(CopyTreeExOwnOutput, ARootOf259CharactersIsCompleted) {
    for (const std::size_t length : {std::size_t{258}, std::size_t{259}}) {
        TempDir temp;
        temp.WriteFile("src\\x\\a.txt", "a");
        const std::string destination = temp / std::string(length - temp.path().size() - 1, 'd');
        ASSERT_EQ(destination.size(), length);
        // No file is chosen: only the check of the roots can give 0.
        EXPECT_EQ(CopyAll(temp / "src", destination, ""), 1) << length;
    }
}

// The library's final-path call answering as Windows does on a RAM disk: the
// drive form fails, the volume-relative one is given.
using FinalPathFunction = DWORD(WINAPI*)(HANDLE, LPSTR, DWORD, DWORD);
FinalPathFunction systemFinalPath = nullptr;
int driveFormRefusals = 0;

DWORD WINAPI NoDriveForm(HANDLE handle, LPSTR path, DWORD capacity, DWORD flags) {
    if ((flags & VOLUME_NAME_NONE) != 0) return systemFinalPath(handle, path, capacity, flags);
    ++driveFormRefusals;
    ::SetLastError(ERROR_INVALID_FUNCTION);
    return 0;
}

TEST(CopyTreeExOwnOutput, RootsWhoseFinalPathsFailAreLocatedByTheirVolume) {
    TempDir temp;
    temp.WriteFile("src\\a.txt", "a");
    temp.WriteFile("src\\x\\b.txt", "b");
    const std::string src = temp / "src";
    const vozora_test::ImportReplacement route(vozora_test::LibraryModule(), "KERNEL32.dll",
                                               "GetFinalPathNameByHandleA", reinterpret_cast<void*>(&NoDriveForm));
    ASSERT_NE(route.original(), nullptr);
    systemFinalPath = reinterpret_cast<FinalPathFunction>(route.original());
    driveFormRefusals = 0;
    // Roots on two drives are looked up.
    EXPECT_EQ(CopyAll(vozora_test::HostDriveAlias(src), temp / "out"), 1);
    EXPECT_GT(driveFormRefusals, 0);
    EXPECT_EQ(TreeBelow(temp / "out"), (Tree{"a.txt", "x\\", "x\\b.txt"}));
    const Tree before = TreeBelow(temp.path());
    EXPECT_EQ(CopyAll(vozora_test::HostDriveAlias(src), src + "\\out"), 0);
    EXPECT_EQ(CopyAll(src, vozora_test::HostDriveAlias(src + "\\x\\out")), 0);
    EXPECT_EQ(TreeBelow(temp.path()), before);
}

// Names beyond code page 1252: FindFirstFileA lists them as look-alikes.
const std::wstring kInfinity = L"x\x221E.txt";  // listed as x8.txt
const std::wstring kFullWidthBackslash =
    L"a\xFF3C"
    L"b.txt";                                         // listed as a\b.txt
const std::wstring kKanji = L"\x8868.txt";            // listed as ?.txt
const std::wstring kFullWidthDots = L"\xFF0E\xFF0E";  // listed as ..

TEST(CopyTreeExNames, ANameTheCodePageCannotHoldIsNeverCopiedAsAnotherFile) {
    TempDir temp;
    temp.WriteFile("src\\x8.txt", "x8");
    temp.WriteFile("src\\c.txt", "c");
    for (const std::wstring& name : {kInfinity, kFullWidthBackslash, kKanji})
        vozora_test::MakeWideFile(temp / "src", name, "beyond");
    vozora_test::MakeWideFolder(temp / "src", kFullWidthDots);
    vozora_test::MakeWideFile(temp / "src", kFullWidthDots + L"\\in.txt", "in dots");
    const std::vector<std::wstring> order = vozora_test::WideListingOrder(temp / "src");
    const bool lastHeld = order.back() == L"x8.txt" || order.back() == L"c.txt";
    EXPECT_EQ(CopyAll(temp / "src", temp / "out"), lastHeld ? 1 : 0);
    for (const std::wstring& name : {kInfinity, kFullWidthBackslash, kKanji, kFullWidthDots})
        vozora_test::RemoveWideTree(temp / "src", name);
    // Every file at the destination is a source file of its own name and content.
    EXPECT_EQ(TreeBelow(temp / "out"), (Tree{"c.txt", "x8.txt"}));
    EXPECT_EQ(ReadFileBytes(temp / "out\\x8.txt"), "x8");
    EXPECT_EQ(ReadFileBytes(temp / "out\\c.txt"), "c");
    EXPECT_EQ(vozora_test::WideListingOrder(temp / "out").size(), 2u);
}

TEST(CopyTreeExNames, SuchAnEntryListedLastOrAloneGivesZero) {
    struct {
        const char* what;
        bool withLookAlike;
        bool folder;
    } cases[] = {{"x8.txt beside the file listed as it", true, false}, {"a folder listed as ..", false, true}};
    for (const auto& c : cases) {
        TempDir temp;
        temp.MakeDirs("src");
        if (c.withLookAlike) temp.WriteFile("src\\x8.txt", "x8");
        if (c.folder) {
            vozora_test::MakeWideFolder(temp / "src", kFullWidthDots);
            vozora_test::MakeWideFile(temp / "src", kFullWidthDots + L"\\in.txt", "in dots");
        } else {
            vozora_test::MakeWideFile(temp / "src", kInfinity, "infinity");
        }
        const std::wstring beyond = c.folder ? kFullWidthDots : kInfinity;
        const bool beyondLast = vozora_test::WideListingOrder(temp / "src").back() == beyond;
        EXPECT_EQ(CopyAll(temp / "src", temp / "out"), beyondLast ? 0 : 1) << c.what;
        EXPECT_EQ(CopyAll(temp / "src", temp / "out2", nullptr, 1), 0) << c.what;
        vozora_test::RemoveWideTree(temp / "src", beyond);
        EXPECT_EQ(TreeBelow(temp / "out"), c.withLookAlike ? Tree{"x8.txt"} : Tree{}) << c.what;
        if (c.withLookAlike) {
            EXPECT_EQ(ReadFileBytes(temp / "out\\x8.txt"), "x8") << c.what;
        }
    }
}

}  // namespace
