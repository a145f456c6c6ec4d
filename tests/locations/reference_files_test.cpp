#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/support/guarded_buffers.h"
#include "tests/support/installation_settings.h"
#include "tests/support/shared_buffer_cases.h"
#include "vozora.h"

namespace {

using vozora_test::GuardedBuffer;
using vozora_test::InstallationSettings;

struct ReferenceGetter {
    const char* name;
    int (*get)(char*);
    const char* setting;
    const char* fileName;
    bool unsetSucceeds;
};

// The two drawing rows use lambdas that capture nothing, which convert to a plain function
// pointer; they fix the kind so that the getter fits the one-argument signature.
const ReferenceGetter kReferenceGetters[] = {
    {"GetRaroruFile", &CekAppFiles::GetRaroruFile, "SystemCacheDir", "Raroru", true},
    {"GetStdRefFile", &CekAppFiles::GetStdRefFile, "SourceDir", "TRS_STDF", false},
    {"GetRazizAddressFile", &CekAppFiles::GetRazizAddressFile, "SystemCacheDir", "ADDRESS", true},
    {"GetEKSRefFile", &CekAppFiles::GetEKSRefFile, "WorkingDir", "INVEST.FIL", false},
    {"GetOperateRefFile", &CekAppFiles::GetOperateRefFile, "SystemCacheDir", "OPERATE", true},
    {"GetDrawingRefFilePFD", [](char* b) { return CekAppFiles::GetDrawingRefFile(EK_DWG_PFD, b); }, "SystemCacheDir",
     "PFDREF", true},
    {"GetDrawingRefFilePID", [](char* b) { return CekAppFiles::GetDrawingRefFile(EK_DWG_PID, b); }, "SystemCacheDir",
     "PNIDFREF", true},
    {"GetPFDPIDCrossMapFile", &CekAppFiles::GetPFDPIDCrossMapFile, "SystemCacheDir", "PFDPIDMAP", true},
};

class ReferenceFiles : public ::testing::TestWithParam<ReferenceGetter> {
protected:
    InstallationSettings settings_;
};

TEST_P(ReferenceFiles, JoinTheDirectoryAndTheFileNameWithOneBackslash) {
    const ReferenceGetter& getter = GetParam();
    // The backslash is added without looking at the end of the directory: "C:\Suite\" with Raroru
    // gives "C:\Suite\\Raroru".
    for (const std::string directory : {"C:\\Suite", "C:\\Suite\\", "relative dir"}) {
        settings_.Set(getter.setting, directory);
        GuardedBuffer output;
        EXPECT_EQ(getter.get(output.get()), 1);
        EXPECT_EQ(output.Text(), directory + "\\" + getter.fileName);
    }
}

TEST_P(ReferenceFiles, FollowTheirDirectoryWhenItIsUnset) {
    const ReferenceGetter& getter = GetParam();
    GuardedBuffer output;
    if (getter.unsetSucceeds) {
        EXPECT_EQ(getter.get(output.get()), 1);
        EXPECT_EQ(output.Text(), std::string("\\") + getter.fileName);
    } else {
        EXPECT_EQ(getter.get(output.get()), 0);
        EXPECT_TRUE(output.Untouched());
    }
}

TEST_P(ReferenceFiles, RefuseAPathOver511Characters) {
    const ReferenceGetter& getter = GetParam();
    // One character goes to the backslash: for Raroru, six characters, the longest directory is
    // 504, and 504 + 1 + 6 = 511.
    const std::size_t longest = 511 - 1 - std::string(getter.fileName).size();
    const std::string fits(longest, 'd');
    settings_.Set(getter.setting, fits);
    GuardedBuffer exact;
    EXPECT_EQ(getter.get(exact.get()), 1);
    EXPECT_EQ(exact.Text(), fits + "\\" + getter.fileName);
    EXPECT_TRUE(exact.GuardIntact());

    // A directory of 511 characters is itself within the limit but leaves no room for the
    // backslash and the name.
    for (const std::size_t length : {longest + 1, std::size_t{511}}) {
        settings_.Set(getter.setting, std::string(length, 'd'));
        GuardedBuffer output;
        EXPECT_EQ(getter.get(output.get()), 0);
        EXPECT_TRUE(output.Untouched());
    }
}

TEST_P(ReferenceFiles, RefuseANullBuffer) {
    settings_.Set(GetParam().setting, "C:\\Suite");
    EXPECT_EQ(GetParam().get(nullptr), 0);
}

INSTANTIATE_TEST_SUITE_P(All, ReferenceFiles, ::testing::ValuesIn(kReferenceGetters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawingRefFile, OnlyKindTwoIsThePipingDiagram) {
    InstallationSettings settings;
    settings.Set("SystemCacheDir", "C:\\Sys");
    // Kinds on both sides of 2 share PFDREF, so a range test such as "2 or more" would fail here.
    const struct {
        int kind;
        const char* path;
    } cases[] = {{0, "C:\\Sys\\PFDREF"}, {1, "C:\\Sys\\PFDREF"},  {2, "C:\\Sys\\PNIDFREF"},
                 {3, "C:\\Sys\\PFDREF"}, {-1, "C:\\Sys\\PFDREF"}, {INT_MIN, "C:\\Sys\\PFDREF"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        GuardedBuffer output;
        EXPECT_EQ(CekAppFiles::GetDrawingRefFile(static_cast<EK_DWG_TYPE>(c.kind), output.get()), 1);
        EXPECT_EQ(output.Text(), c.path);
    }
}

TEST(StdTextFile, IsTheBareNameWhateverTheSettings) {
    InstallationSettings settings;
    GuardedBuffer unset;
    EXPECT_EQ(CekAppFiles::GetStdTextFile(unset.get()), 1);
    EXPECT_EQ(unset.Text(), "STD.STD");
    for (const char* setting : {"SystemCacheDir", "SourceDir", "TemplatesDir", "WorkingDir", "ComponentsDir"})
        settings.Set(setting, "C:\\Set");
    GuardedBuffer set;
    EXPECT_EQ(CekAppFiles::GetStdTextFile(set.get()), 1);
    EXPECT_EQ(set.Text(), "STD.STD");
    EXPECT_EQ(CekAppFiles::GetStdTextFile(nullptr), 0);
}

class CustomXFile : public ::testing::Test {
protected:
    // Makes the call, checks its result and the guards, and hands back the text for the caller to
    // compare. After an expected 0 the text means nothing, so the caller drops it. Only EXPECT
    // macros fit here, as the fatal ASSERT ones need a function that returns void.
    std::string Get(const char* appName, int expectedResult = 1) {
        GuardedBuffer output;
        EXPECT_EQ(CekAppFiles::GetCustomXFile(appName, output.get()), expectedResult);
        EXPECT_TRUE(output.GuardIntact());
        if (expectedResult == 0) {
            EXPECT_TRUE(output.Untouched());
        }
        return output.Text();
    }

    InstallationSettings settings_;
};

TEST_F(CustomXFile, VurozoGetsItsFileAndEveryOtherNameTheDirectory) {
    settings_.Set("WorkingDir", "C:\\Work");
    EXPECT_EQ(Get("VUROZO"), "C:\\Work\\X.SPC");
    EXPECT_EQ(Get("vuRoZo"), "C:\\Work\\X.SPC");
    EXPECT_EQ(Get("REZIRI"), "C:\\Work");
    EXPECT_EQ(Get(" VUROZO"), "C:\\Work");
    EXPECT_EQ(Get(""), "C:\\Work");
    EXPECT_EQ(Get(nullptr), "C:\\Work");
    settings_.Set("WorkingDir", "W");
    EXPECT_EQ(Get("VUROZO"), "W\\X.SPC");
}

TEST_F(CustomXFile, WithoutAProjectBaseDirectoryTheOutputIsEmpty) {
    // Get expects 1 by default, so an unset directory counts as success, and VUROZO gets no lone
    // "\X.SPC".
    EXPECT_EQ(Get("VUROZO"), "");
    EXPECT_EQ(Get("REZIRI"), "");
    EXPECT_EQ(Get(nullptr), "");
}

TEST_F(CustomXFile, RefusesOnlyAComposedPathOver511Characters) {
    // The suffix "\X.SPC" has 6 characters: 505 + 6 = 511 still fits, 506 + 6 = 512 does not.
    // REZIRI adds no suffix, so 506 is fine for it.
    settings_.Set("WorkingDir", std::string(505, 'w'));
    EXPECT_EQ(Get("VUROZO"), std::string(505, 'w') + "\\X.SPC");
    settings_.Set("WorkingDir", std::string(506, 'w'));
    Get("VUROZO", 0);
    EXPECT_EQ(Get("REZIRI"), std::string(506, 'w'));
    EXPECT_EQ(CekAppFiles::GetCustomXFile("VUROZO", nullptr), 0);
}

TEST_F(CustomXFile, TakesTheApplicationNameFromTheOutputBuffer) {
    const auto call = [](const char* appName, char* output) { return CekAppFiles::GetCustomXFile(appName, output); };
    settings_.Set("WorkingDir", "C:\\Work");
    const vozora_test::SharedCase cases[] = {
        {"VUROZO", 0, 0, 1, "C:\\Work\\X.SPC"},
        {"vuRoZo", 0, 0, 1, "C:\\Work\\X.SPC"},
        {"VUROZO", 0, 3, 1, "C:\\Work\\X.SPC"},
        {"VUROZO", 4, 0, 1, "C:\\Work\\X.SPC"},
        {"REZIRI", 0, 0, 1, "C:\\Work"},
        {" VUROZO", 0, 0, 1, "C:\\Work"},
        {"", 0, 0, 1, "C:\\Work"},
    };
    vozora_test::ExpectSharedCases(cases, call);

    settings_.Remove("WorkingDir");
    const vozora_test::SharedCase unset[] = {{"VUROZO", 0, 0, 1, ""}, {"VUROZO", 2, 0, 1, ""}};
    vozora_test::ExpectSharedCases(unset, call);
}

}  // namespace
