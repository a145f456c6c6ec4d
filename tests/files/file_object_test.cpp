#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/windows_support.h"
#include "tests/support/host_runtime.h"
#include "tests/support/library_module.h"
#include "tests/support/module_imports.h"
#include "tests/support/temp_dir.h"
#include "vozora.h"

namespace {

using vozora_test::FileExists;
using vozora_test::ReadFileBytes;
using vozora_test::TempDir;

// Put into the output character before GetLastChar runs; finding it there afterwards shows that a
// call returning 0 wrote nothing.
constexpr char kUntouched = '#';

// Every block that the library hands back to its runtime while routed here,
// save null. A block the runtime never gave out is recorded, not handed on.
using FreeFunction = void (*)(void*);
FreeFunction runtimeFree = nullptr;
std::vector<void*> releasedBlocks;
void* foreignBlock = nullptr;

void RecordingFree(void* block) {
    if (block == nullptr) return;
    releasedBlocks.push_back(block);
    if (block != foreignBlock) runtimeFree(block);
}

class RoutedFree {
public:
    RoutedFree()
        : routed_(vozora_test::LibraryModule(), vozora_test::Runtime().module.c_str(), "free",
                  reinterpret_cast<void*>(&RecordingFree)) {
        runtimeFree = reinterpret_cast<FreeFunction>(routed_.original());
        releasedBlocks.clear();
    }
    ~RoutedFree() { foreignBlock = nullptr; }
    RoutedFree(const RoutedFree&) = delete;
    RoutedFree& operator=(const RoutedFree&) = delete;

    bool active() const { return routed_.original() != nullptr; }

    // The blocks released since the last call.
    std::vector<void*> Take() {
        std::vector<void*> taken;
        taken.swap(releasedBlocks);
        return taken;
    }

private:
    vozora_test::ImportReplacement routed_;
};

using Blocks = std::vector<void*>;

TEST(CekFile, WithoutANameAnswersNothingAndCopiesNothing) {
    CekFile file(nullptr);
    char last = kUntouched;
    EXPECT_EQ(file.FileName(), nullptr);
    EXPECT_EQ(file.Exists(), 0);
    EXPECT_EQ(file.Length(), 0u);
    EXPECT_EQ(file.GetLastChar(last), 0);
    EXPECT_EQ(last, kUntouched);
    TempDir temp;
    temp.WriteFile("source.txt", "data");
    EXPECT_EQ(file.copyFrom((temp / "source.txt").c_str()), 0);
}

// An empty name differs from a null one in two ways: FileName gives an empty string instead of
// null, and copyFrom returns 1 instead of 0.
TEST(CekFile, EmptyNameAnswersNothingButHandsACopyOn) {
    TempDir temp;
    temp.WriteFile("source.txt", "data");
    CekFile file("");
    char last = kUntouched;
    ASSERT_NE(file.FileName(), nullptr);
    EXPECT_STREQ(file.FileName(), "");
    EXPECT_EQ(file.Exists(), 0);
    EXPECT_EQ(file.Length(), 0u);
    EXPECT_EQ(file.GetLastChar(last), 0);
    EXPECT_EQ(last, kUntouched);
    EXPECT_EQ(file.copyFrom((temp / "source.txt").c_str()), 1);
}

TEST(CekFile, SetFileNameCopiesClearsAndAcceptsItsOwnName) {
    char name[] = "C:\\first.txt";
    CekFile file(name);
    // Changing the caller's array after construction tells a copied name from a kept pointer: with
    // a kept pointer, FileName would now begin with "C:\\X".
    name[3] = 'X';
    EXPECT_STREQ(file.FileName(), "C:\\first.txt");
    EXPECT_NE(file.FileName(), name);
    // The argument points into the object's own storage, so SetFileName must not release the old
    // name before it has finished reading the new one.
    file.SetFileName(file.FileName());
    EXPECT_STREQ(file.FileName(), "C:\\first.txt");
    file.SetFileName(nullptr);
    EXPECT_EQ(file.FileName(), nullptr);
}

TEST(CekFile, SetFileNameTakesAnyPartOfItsOwnName) {
    const struct {
        std::size_t from;
        const char* name;
    } parts[] = {{0, "C:\\plant\\first.txt"}, {3, "plant\\first.txt"}, {9, "first.txt"}, {18, ""}};
    for (const auto& part : parts) {
        SCOPED_TRACE(part.from);
        CekFile file("C:\\plant\\first.txt");
        file.SetFileName(file.FileName() + part.from);
        ASSERT_NE(file.FileName(), nullptr);
        EXPECT_STREQ(file.FileName(), part.name);
    }
}

TEST(CekFile, ACopyOwnsItsOwnName) {
    CekFile original("C:\\one.txt");
    {
        CekFile copy(original);
        // Equal text is not enough here. If both objects held the same pointer, renaming or
        // destroying one would pull the name from under the other.
        ASSERT_NE(copy.FileName(), original.FileName());
        EXPECT_STREQ(copy.FileName(), "C:\\one.txt");
        original.SetFileName("C:\\renamed.txt");
        EXPECT_STREQ(copy.FileName(), "C:\\one.txt");
        copy.SetFileName("C:\\copy.txt");
    }
    // The copy is gone; the original's name was never released with it.
    EXPECT_STREQ(original.FileName(), "C:\\renamed.txt");
    CekFile unnamed(nullptr);
    const CekFile unnamedCopy(unnamed);
    EXPECT_EQ(const_cast<CekFile&>(unnamedCopy).FileName(), nullptr);
}

// A name left behind is lost to the host's heap for as long as it runs.
TEST(CekFile, ReleasesEachNameItLetsGoExactlyOnce) {
    RoutedFree frees;
    ASSERT_TRUE(frees.active());
    void* last = nullptr;
    void* otherName = nullptr;
    {
        CekFile file("C:\\first.txt");
        void* first = file.FileName();
        file.SetFileName("C:\\second.txt");
        EXPECT_EQ(frees.Take(), Blocks{first});
        void* second = file.FileName();
        file.SetFileName(file.FileName());
        EXPECT_EQ(frees.Take(), Blocks{second});
        CekFile other("C:\\other.txt");
        void* third = file.FileName();
        file = other;
        EXPECT_EQ(frees.Take(), Blocks{third});
        void* assigned = file.FileName();
        file.SetFileName(nullptr);
        EXPECT_EQ(frees.Take(), Blocks{assigned});
        file.SetFileName("C:\\last.txt");
        EXPECT_EQ(frees.Take(), Blocks{});
        last = file.FileName();
        otherName = other.FileName();
    }
    EXPECT_EQ(frees.Take(), (Blocks{otherName, last}));
}

// A copy is built over whatever the storage held before: it must not take
// that for a name of its own and release it.
TEST(CekFile, ACopyReleasesNothingItWasNotGiven) {
    const CekFile original("C:\\one.txt");
    alignas(CekFile) unsigned char storage[sizeof(CekFile)];
    std::memset(storage, 0xAB, sizeof storage);
    std::memcpy(&foreignBlock, storage, sizeof foreignBlock);
    RoutedFree frees;
    ASSERT_TRUE(frees.active());
    CekFile* copy = new (storage) CekFile(original);
    EXPECT_EQ(frees.Take(), Blocks{});
    EXPECT_STREQ(copy->FileName(), "C:\\one.txt");
    void* name = copy->FileName();
    copy->~CekFile();
    EXPECT_EQ(frees.Take(), Blocks{name});
}

TEST(CekFile, AssignmentGivesItsOwnNameOnEitherSide) {
    CekFile source("C:\\source.txt");
    CekFile target("C:\\target.txt");
    CekFile& result = (target = source);
    EXPECT_EQ(&result, &target);
    ASSERT_NE(target.FileName(), source.FileName());
    EXPECT_STREQ(target.FileName(), "C:\\source.txt");
    target.SetFileName("C:\\new-target.txt");
    EXPECT_STREQ(source.FileName(), "C:\\source.txt");
    // Assigned afresh because target was renamed above; this time the source changes, so
    // independence is checked in both directions.
    target = source;
    source.SetFileName("C:\\new-source.txt");
    EXPECT_STREQ(target.FileName(), "C:\\source.txt");
    CekFile& same = target;
    // Self-assignment through a reference: an operator that released the target's name first would
    // have nothing left to copy.
    target = same;
    EXPECT_STREQ(target.FileName(), "C:\\source.txt");
    // A null name must carry over as null, replacing the name that target held, just as the copy
    // constructor does above.
    target = CekFile(nullptr);
    EXPECT_EQ(target.FileName(), nullptr);
}

TEST(CekFile, ExistsAndLengthFollowTheFileSystem) {
    TempDir temp;
    temp.WriteFile("ten.bin", "0123456789");
    temp.WriteFile("empty.bin", "");
    temp.MakeDirs("folder");
    // Length gives 0 for an empty file, a missing one and a folder alike; only Exists tells the
    // empty file apart. A folder does not count as existing.
    struct {
        const char* name;
        int exists;
        unsigned long length;
    } cases[] = {{"ten.bin", 1, 10}, {"empty.bin", 1, 0}, {"missing.bin", 0, 0}, {"folder", 0, 0}};
    for (const auto& c : cases) {
        CekFile file((temp / c.name).c_str());
        EXPECT_EQ(file.Exists(), c.exists) << c.name;
        EXPECT_EQ(file.Length(), c.length) << c.name;
    }
}

// Text mode turns "\r\n" into a single '\n', so the first row cannot show a '\r'. A Ctrl+Z counts
// as the end only when it is the last byte: with "b" after it, 'b' is still found. The '\xFF' row
// guards against taking that byte for an end-of-file value.
TEST(CekFile, GetLastCharReadsInTextMode) {
    struct {
        std::string bytes;
        int expected;
        char last;
    } cases[] = {
        {"abcx", 1, 'x'},
        {"line\r\n", 1, '\n'},
        {"line\n", 1, '\n'},
        {"ab\xFF", 1, '\xFF'},
        {std::string("ab\0", 3), 1, '\0'},
        // Ctrl+Z read in text mode is the end of the file.
        {"ab\x1A", 0, kUntouched},
        {"a\x1A"
         "b",
         1, 'b'},
        {"", 0, kUntouched},
    };
    TempDir temp;
    for (const auto& c : cases) {
        temp.WriteFile("file.bin", c.bytes);
        CekFile file((temp / "file.bin").c_str());
        // Reset for each row, so that a character left by the previous file cannot pass for an
        // untouched one.
        char last = kUntouched;
        EXPECT_EQ(file.GetLastChar(last), c.expected) << testing::PrintToString(c.bytes);
        EXPECT_EQ(last, c.last) << testing::PrintToString(c.bytes);
    }
    CekFile missing((temp / "missing.bin").c_str());
    char last = kUntouched;
    EXPECT_EQ(missing.GetLastChar(last), 0);
    EXPECT_EQ(last, kUntouched);
}

// Sparse files past the 32-bit signed and unsigned limits, each ending in a known byte.
void WriteSparse(const std::string& path, long long size, char last) {
    vozora::ScopedFileHandle file(
        ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    // ASSERT macros return from this helper only; the calling test carries on and then fails on
    // its own checks.
    ASSERT_TRUE(file);
    // Writing only the last byte leaves the gap as a hole on the host file system.
    LARGE_INTEGER offset;
    // The file pointer goes one byte short of the size, so that the single byte written ends the
    // file exactly there: for 0x80000001 the offset is 0x80000000, already beyond a signed 32-bit
    // value.
    offset.QuadPart = size - 1;
    ASSERT_TRUE(::SetFilePointerEx(file.get(), offset, nullptr, FILE_BEGIN));
    DWORD written = 0;
    ASSERT_TRUE(::WriteFile(file.get(), &last, 1, &written, nullptr));
    ASSERT_EQ(written, 1u);
}

// The sizes straddle both limits. 0xFFFFFFFF is the largest length that 32 bits can hold, and it
// must come back whole. For 0x100000005 a plain cut to 32 bits would give 5, a believable but
// wrong length, so 0 is expected instead.
TEST(CekFile, PositionsAre64Bit) {
    struct {
        long long size;
        unsigned long length;
        char last;
    } cases[] = {
        {0x80000001ll, 0x80000001ul, 'a'},
        {0xFFFFFFFFll, 0xFFFFFFFFul, 'b'},
        // 4 GiB or more cannot be told in 32 bits; the last character still can.
        {0x100000000ll, 0, 'c'},
        {0x100000005ll, 0, 'd'},
    };
    TempDir temp;
    const std::string path = temp / "sparse.bin";
    for (const auto& c : cases) {
        // The handle is opened with share mode 0, so it has to be closed, by leaving WriteSparse,
        // before CekFile can open the same path.
        WriteSparse(path, c.size, c.last);
        CekFile file(path.c_str());
        char last = kUntouched;
        EXPECT_EQ(file.Length(), c.length) << c.size;
        EXPECT_EQ(file.GetLastChar(last), 1) << c.size;
        EXPECT_EQ(last, c.last) << c.size;
        ::DeleteFileA(path.c_str());
    }
}

TEST(CekFile, CopyFromHandsTheCopyOn) {
    TempDir temp;
    temp.WriteFile("source.txt", "copied content");
    const std::string target = temp / "target.txt";
    CekFile file(target.c_str());
    EXPECT_EQ(file.copyFrom(nullptr), 0);
    EXPECT_EQ(file.copyFrom(""), 0);
    EXPECT_FALSE(FileExists(target));
    // The copy's own outcome is not reported: a missing source still gives 1.
    EXPECT_EQ(file.copyFrom((temp / "missing.txt").c_str()), 1);
    EXPECT_FALSE(FileExists(target));
    EXPECT_EQ(file.copyFrom((temp / "source.txt").c_str()), 1);
    EXPECT_EQ(ReadFileBytes(target), "copied content");
    // The object was made before the target existed, so the 14 bytes of "copied content" must be
    // measured at the time of the call.
    EXPECT_EQ(file.Length(), 14u);
}

}  // namespace
