#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "suite/divo32.h"
#include "tests/support/guarded_buffers.h"
#include "tests/support/installation_settings.h"
#include "tests/support/shared_buffer_cases.h"
#include "tests/support/temp_dir.h"
#include "vozora.h"

namespace {

using vozora_test::ExpectSharedCases;
using vozora_test::GuardedBuffer;
using vozora_test::InstallationSettings;
using vozora_test::SharedCase;
using vozora_test::TempDir;

// The system directory holds both drawing kinds' reference files.
class DrawingReferences : public ::testing::Test {
protected:
    // P-101 stands in both files with different values, so reading the wrong file shows. Q-1 lies
    // in another section to prove that lookups keep to Compdef, and one line ends in "\r\n" to
    // check that the carriage return stays out of the value.
    DrawingReferences() {
        settings_.Set("SystemCacheDir", system_.path());
        system_.WriteFile("PFDREF",
                          "[Other]\n"
                          "Q-1=not a drawing reference\n"
                          "[Compdef]\n"
                          "P-101=pump in the flow diagram\r\n"
                          "  P-102=leading blanks belong to the key\n"
                          "P-103=a=b\n");
        system_.WriteFile("PNIDFREF", "[Compdef]\nP-101=pump in the piping diagram\n");
    }

    std::string Path(const char* name) const { return system_ / name; }

    // -1 unless the reference file is open in the store.
    int LookupDirect(const std::string& file) {
        // Asks the store without opening the file first, so the answer reflects opens left by
        // earlier calls; a hit gives 1.
        char out[512];
        return _ek_ld_10(file.c_str(), "Compdef", "P-101", out, "");
    }

    InstallationSettings settings_;
    TempDir system_;
};

TEST_F(DrawingReferences, InfoNamesTheKindsFileAndCompdef) {
    const struct {
        EK_DWG_TYPE kind;
        const char* file;
    } kinds[] = {{EK_DWG_PFD, "PFDREF"}, {EK_DWG_PID, "PNIDFREF"}};
    for (const auto& k : kinds) {
        GuardedBuffer file;
        GuardedBuffer object;
        EXPECT_EQ(CekDrawingRef::GetRefInfo(k.kind, file.get(), object.get()), 1);
        EXPECT_EQ(file.Text(), Path(k.file));
        EXPECT_EQ(object.Text(), "Compdef");
    }
}

TEST_F(DrawingReferences, InfoRefusesOtherKindsAndNullBuffers) {
    // The values just below and above the two valid kinds, and a negative one.
    for (int kind : {0, 3, -1}) {
        SCOPED_TRACE(kind);
        GuardedBuffer file;
        GuardedBuffer object;
        EXPECT_EQ(CekDrawingRef::GetRefInfo(static_cast<EK_DWG_TYPE>(kind), file.get(), object.get()), 0);
        EXPECT_TRUE(file.Untouched());
        EXPECT_TRUE(object.Untouched());
    }
    GuardedBuffer output;
    // Each call gets one good buffer, which must stay untouched: both pointers have to be checked
    // before either is written.
    EXPECT_EQ(CekDrawingRef::GetRefInfo(EK_DWG_PFD, nullptr, output.get()), 0);
    EXPECT_EQ(CekDrawingRef::GetRefInfo(EK_DWG_PFD, output.get(), nullptr), 0);
    EXPECT_TRUE(output.Untouched());
}

TEST_F(DrawingReferences, InfoRefusesAReferencePathOver511Characters) {
    // 505 characters, a separator and the six of "PFDREF" make 512, one more than allowed.
    settings_.Set("SystemCacheDir", std::string(505, 's'));
    GuardedBuffer file;
    GuardedBuffer object;
    EXPECT_EQ(CekDrawingRef::GetRefInfo(EK_DWG_PFD, file.get(), object.get()), 0);
    EXPECT_TRUE(file.Untouched());
    EXPECT_TRUE(object.Untouched());
    GuardedBuffer value;
    // The result is 0 and not -1, because the path is refused rather than tried and found missing.
    EXPECT_EQ(CekDrawingRef::GetRefObject(EK_DWG_PFD, "P-101", value.get()), 0);
    EXPECT_TRUE(value.Untouched());
}

TEST_F(DrawingReferences, ObjectLooksTheTrimmedKeyUpInTheKindsFile) {
    // Trailing blanks and tabs are dropped from the key but leading ones are kept, so "  P-102" is
    // found only with both its blanks. The value begins after the first '=', which makes
    // "P-103=a=b" yield "a=b".
    const struct {
        EK_DWG_TYPE kind;
        const char* key;
        const char* value;
    } found[] = {
        {EK_DWG_PFD, "P-101", "pump in the flow diagram"},
        {EK_DWG_PID, "P-101", "pump in the piping diagram"},
        {EK_DWG_PFD, "P-101   ", "pump in the flow diagram"},
        {EK_DWG_PFD, "P-101 \t ", "pump in the flow diagram"},
        {EK_DWG_PFD, "  P-102", "leading blanks belong to the key"},
        {EK_DWG_PFD, "P-103", "a=b"},
    };
    for (const auto& f : found) {
        SCOPED_TRACE(f.key);
        const std::string callersKey = f.key;
        GuardedBuffer output;
        EXPECT_EQ(CekDrawingRef::GetRefObject(f.kind, callersKey.c_str(), output.get()), 1);
        EXPECT_EQ(output.Text(), f.value);
        EXPECT_TRUE(output.GuardIntact());
        // The trim must work on a copy, since the key belongs to the caller.
        EXPECT_EQ(callersKey, f.key);
    }
}

TEST_F(DrawingReferences, ObjectPassesTheStoresMissesThrough) {
    // "P-102" lacks the blanks of the stored key, " P-101" has one too many, and "Q-1" exists only
    // in the other section. Each is a miss with result 0, which differs from the -1 for a file
    // that cannot be opened.
    for (const char* key : {"P-102", " P-101", "Q-1", "", "missing"}) {
        SCOPED_TRACE(key);
        GuardedBuffer output;
        EXPECT_EQ(CekDrawingRef::GetRefObject(EK_DWG_PFD, key, output.get()), 0);
        EXPECT_TRUE(output.Untouched());
    }
}

TEST_F(DrawingReferences, ObjectReturnsMinusOneForAMissingFileUnchanged) {
    // This directory exists but holds no reference file, so the open itself fails.
    TempDir empty;
    settings_.Set("SystemCacheDir", empty.path());
    GuardedBuffer output;
    EXPECT_EQ(CekDrawingRef::GetRefObject(EK_DWG_PID, "P-101", output.get()), -1);
    EXPECT_TRUE(output.Untouched());
}

TEST_F(DrawingReferences, ObjectClosesTheFileOnEveryPath) {
    // One key is found and one is not, because the close must happen after either outcome.
    for (const char* key : {"P-101", "missing"}) {
        SCOPED_TRACE(key);
        GuardedBuffer output;
        CekDrawingRef::GetRefObject(EK_DWG_PFD, key, output.get());
        EXPECT_EQ(LookupDirect(Path("PFDREF")), -1);

        // An open of the caller's own survives the call's bracket.
        ASSERT_EQ(_ek_ld_31(Path("PFDREF").c_str()), 1);
        // The call's own open and close nest inside the caller's, so the file must still answer
        // afterwards.
        CekDrawingRef::GetRefObject(EK_DWG_PFD, key, output.get());
        EXPECT_EQ(LookupDirect(Path("PFDREF")), 1);
        // The first close succeeds and the second finds nothing to close, so exactly one open was
        // left: the caller's.
        EXPECT_EQ(_ek_ld_33(Path("PFDREF").c_str()), 1);
        EXPECT_EQ(_ek_ld_33(Path("PFDREF").c_str()), 0);
    }
}

TEST_F(DrawingReferences, ObjectRefusesBadArgumentsBeforeTheStore) {
    // Opening the file here gives the store a known count of one, against which the closes at the
    // end are checked.
    ASSERT_EQ(_ek_ld_31(Path("PFDREF").c_str()), 1);
    for (int kind : {0, 3, -1}) {
        SCOPED_TRACE(kind);
        GuardedBuffer output;
        EXPECT_EQ(CekDrawingRef::GetRefObject(static_cast<EK_DWG_TYPE>(kind), "P-101", output.get()), 0);
        EXPECT_TRUE(output.Untouched());
    }
    GuardedBuffer output;
    EXPECT_EQ(CekDrawingRef::GetRefObject(EK_DWG_PFD, nullptr, output.get()), 0);
    EXPECT_EQ(CekDrawingRef::GetRefObject(EK_DWG_PFD, "P-101", nullptr), 0);
    EXPECT_TRUE(output.Untouched());
    // A store call without its pair would have changed the open count.
    EXPECT_EQ(_ek_ld_33(Path("PFDREF").c_str()), 1);
    EXPECT_EQ(_ek_ld_33(Path("PFDREF").c_str()), 0);
}

TEST_F(DrawingReferences, ObjectTakesKeysOfAtMost511Characters) {
    // 5 + 506 = 511 characters, the longest key accepted.
    const std::string longest = "P-101" + std::string(506, ' ');
    GuardedBuffer fits;
    EXPECT_EQ(CekDrawingRef::GetRefObject(EK_DWG_PFD, longest.c_str(), fits.get()), 1);
    EXPECT_EQ(fits.Text(), "pump in the flow diagram");

    const std::string tooLong = longest + " ";
    GuardedBuffer refused;
    // Trimmed, this key would be just "P-101", yet it is refused: the limit applies to the key as
    // passed, before its blanks are removed.
    EXPECT_EQ(CekDrawingRef::GetRefObject(EK_DWG_PFD, tooLong.c_str(), refused.get()), 0);
    EXPECT_TRUE(refused.Untouched());
}

TEST_F(DrawingReferences, ObjectTakesItsKeyFromTheOutputBuffer) {
    const SharedCase cases[] = {
        {"P-101", 0, 0, 1, "pump in the flow diagram"},
        {"P-101   ", 0, 0, 1, "pump in the flow diagram"},
        {"  P-102", 0, 0, 1, "leading blanks belong to the key"},
        {"P-101", 0, 3, 1, "pump in the flow diagram"},
        {"P-101", 10, 0, 1, "pump in the flow diagram"},
        {"P-103", 2, 0, 1, "a=b"},
        {"missing", 0, 0, 0, nullptr},
    };
    ExpectSharedCases(
        cases, [](const char* key, char* output) { return CekDrawingRef::GetRefObject(EK_DWG_PFD, key, output); });
    const SharedCase piping[] = {{"P-101", 0, 0, 1, "pump in the piping diagram"}};
    ExpectSharedCases(
        piping, [](const char* key, char* output) { return CekDrawingRef::GetRefObject(EK_DWG_PID, key, output); });
}

// These tests create no directories or files; the composed paths are compared purely as text.
class ComponentFiles : public ::testing::Test {
protected:
    InstallationSettings settings_;
};

TEST_F(ComponentFiles, NameTheComponentsFileInTheDefinitionDirectory) {
    settings_.Set("ComponentsDir", "C:\\Comp");
    const struct {
        const char* component;
        const char* file;
    } cases[] = {
        {"C:\\dwg\\P-101.dwg", "C:\\Comp\\P-101"},
        {"C:/dwg/P-101.dwg", "C:\\Comp\\P-101"},
        {"P-101.dwg", "C:\\Comp\\P-101"},
        {"archive.tar.gz", "C:\\Comp\\archive.tar"},
        {"D:P-7.dwg", "C:\\Comp\\P-7"},
        {"plain", "C:\\Comp\\plain"},
        {"C:\\v1.2\\pump", "C:\\Comp\\pump"},
        {"a\\b/c.x", "C:\\Comp\\c"},
        {"x", "C:\\Comp\\x"},
        {"\\y", "C:\\Comp\\y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        GuardedBuffer output;
        EXPECT_EQ(CekDrawingRef::GetRefCompFile(c.component, output.get()), 1);
        EXPECT_EQ(output.Text(), c.file);
    }
}

TEST_F(ComponentFiles, RefuseAnEmptyFileNamePart) {
    settings_.Set("ComponentsDir", "C:\\Comp");
    // Nothing is left of these once directory, drive and extension are gone: "C:.dwg" loses "C:"
    // and then ".dwg".
    for (const char* component :
         {"C:\\dwg\\", ".dwg", "C:\\dwg\\.dwg", "C:", "C:.dwg", "", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(component ? component : "null");
        GuardedBuffer output;
        EXPECT_EQ(CekDrawingRef::GetRefCompFile(component, output.get()), 0);
        EXPECT_TRUE(output.Untouched());
    }
    EXPECT_EQ(CekDrawingRef::GetRefCompFile("P-101.dwg", nullptr), 0);
}

TEST_F(ComponentFiles, UseTheDirectoryUnchangedAndFailWithoutIt) {
    // Has to run before the directory is set below, as it checks the failure without one.
    GuardedBuffer unset;
    EXPECT_EQ(CekDrawingRef::GetRefCompFile("P-101.dwg", unset.get()), 0);
    EXPECT_TRUE(unset.Untouched());

    settings_.Set("ComponentsDir", "C:\\Comp\\");
    GuardedBuffer doubled;
    EXPECT_EQ(CekDrawingRef::GetRefCompFile("P-101.dwg", doubled.get()), 1);
    // The separator is added even when the directory already ends in one, hence the doubled
    // backslash.
    EXPECT_EQ(doubled.Text(), "C:\\Comp\\\\P-101");
}

TEST_F(ComponentFiles, RefuseOverLongPathsBeforeWriting) {
    // 500 + 1 + 10 = 511 characters after the extension is dropped, the longest result that is
    // written. One more letter in the name makes 512 and is refused.
    settings_.Set("ComponentsDir", std::string(500, 'c'));
    GuardedBuffer exact;
    EXPECT_EQ(CekDrawingRef::GetRefCompFile("0123456789.dwg", exact.get()), 1);
    EXPECT_EQ(exact.Text(), std::string(500, 'c') + "\\0123456789");
    EXPECT_TRUE(exact.GuardIntact());

    GuardedBuffer composedTooLong;
    EXPECT_EQ(CekDrawingRef::GetRefCompFile("0123456789A.dwg", composedTooLong.get()), 0);
    EXPECT_TRUE(composedTooLong.Untouched());

    settings_.Set("ComponentsDir", "C:\\Comp");
    // 507 + 4 = 511 characters. The result is short here, so the refusal of 512 below comes from
    // the limit on the argument itself.
    const std::string longestArgument = std::string(507, 'd') + "\\P-1";
    GuardedBuffer fits;
    EXPECT_EQ(CekDrawingRef::GetRefCompFile(longestArgument.c_str(), fits.get()), 1);
    EXPECT_EQ(fits.Text(), "C:\\Comp\\P-1");
    const std::string tooLongArgument = "d" + longestArgument;
    GuardedBuffer refused;
    EXPECT_EQ(CekDrawingRef::GetRefCompFile(tooLongArgument.c_str(), refused.get()), 0);
    EXPECT_TRUE(refused.Untouched());
}

TEST_F(ComponentFiles, TakeTheComponentFromTheOutputBuffer) {
    settings_.Set("ComponentsDir", "C:\\Comp");
    const SharedCase cases[] = {
        {"C:\\dwg\\P-101.dwg", 0, 0, 1, "C:\\Comp\\P-101"},
        {"C:/dwg/P-101.dwg", 0, 0, 1, "C:\\Comp\\P-101"},
        {"P-101.dwg", 0, 0, 1, "C:\\Comp\\P-101"},
        {"archive.tar.gz", 0, 0, 1, "C:\\Comp\\archive.tar"},
        {"x", 0, 0, 1, "C:\\Comp\\x"},
        // The output starting inside the component, at its name, or before it.
        {"C:\\dwg\\P-101.dwg", 0, 4, 1, "C:\\Comp\\P-101"},
        {"C:\\dwg\\P-101.dwg", 0, 7, 1, "C:\\Comp\\P-101"},
        {"C:\\dwg\\P-101.dwg", 6, 0, 1, "C:\\Comp\\P-101"},
        {"C:\\a\\long-component-name.dwg", 3, 0, 1, "C:\\Comp\\long-component-name"},
        {"C:\\dwg\\", 0, 0, 0, nullptr},
        {".dwg", 0, 0, 0, nullptr},
    };
    const auto call = [](const char* component, char* output) {
        return CekDrawingRef::GetRefCompFile(component, output);
    };
    ExpectSharedCases(cases, call);

    settings_.Remove("ComponentsDir");
    const SharedCase unset[] = {{"C:\\dwg\\P-101.dwg", 0, 0, 0, nullptr}};
    ExpectSharedCases(unset, call);
}

TEST(ComponentObjectName, TakesTheComponentFromTheOutputBuffer) {
    const SharedCase cases[] = {
        {"P-101", 0, 0, 1, "__$COMPONENT_PROPERTIES_"},
        {"C:\\dwg\\P-101.dwg", 0, 4, 1, "__$COMPONENT_PROPERTIES_"},
        {"P-101", 20, 0, 1, "__$COMPONENT_PROPERTIES_"},
        {"", 0, 0, 0, nullptr},
    };
    ExpectSharedCases(cases, [](const char* component, char* output) {
        return CekDrawingRef::GetRefCompObjectName(component, output);
    });
}

// The object name does not depend on the component, but the argument must be present: a single
// blank is accepted, empty and null are not.
TEST(ComponentObjectName, IsTheSameForEveryNamedComponent) {
    for (const char* component : {"P-101", "C:\\dwg\\P-101.dwg", " "}) {
        GuardedBuffer output;
        EXPECT_EQ(CekDrawingRef::GetRefCompObjectName(component, output.get()), 1);
        EXPECT_EQ(output.Text(), "__$COMPONENT_PROPERTIES_");
    }
    GuardedBuffer output;
    EXPECT_EQ(CekDrawingRef::GetRefCompObjectName("", output.get()), 0);
    EXPECT_EQ(CekDrawingRef::GetRefCompObjectName(nullptr, output.get()), 0);
    EXPECT_TRUE(output.Untouched());
    EXPECT_EQ(CekDrawingRef::GetRefCompObjectName("P-101", nullptr), 0);
}

}  // namespace
