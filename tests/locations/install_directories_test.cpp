#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/guarded_buffers.h"
#include "tests/support/installation_settings.h"
#include "vozora.h"

namespace {

using vozora_test::GuardedBuffer;
using vozora_test::InstallationSettings;

// unsetSucceeds separates the two outcomes for an unset setting: true expects 1 and an empty
// string, false expects 0 and an untouched buffer. The name becomes the test's suffix, so it must
// be unique and fit for a test name.
struct DirectoryGetter {
    const char* name;
    int (*get)(char*);
    const char* setting;
    bool unsetSucceeds;
};

const DirectoryGetter kDirectoryGetters[] = {
    {"GetSystemDir", &CekAppFiles::GetSystemDir, "SystemCacheDir", true},
    {"GetDVADir", &CekAppFiles::GetDVADir, "SourceDir", false},
    {"GetTemplatesDir", &CekAppFiles::GetTemplatesDir, "TemplatesDir", true},
    {"GetProjectBaseDir", &CekAppFiles::GetProjectBaseDir, "WorkingDir", false},
    {"GetCompdefDir", &CekAppFiles::GetCompdefDir, "ComponentsDir", false},
};

class InstallationDirectories : public ::testing::TestWithParam<DirectoryGetter> {
protected:
    InstallationSettings settings_;
};

TEST_P(InstallationDirectories, DeliverTheSettingUnchanged) {
    const DirectoryGetter& getter = GetParam();
    const std::string values[] = {"C:\\Suite\\Dir", "C:\\Suite\\Dir\\", "D", std::string(511, 'd')};
    for (const std::string& value : values) {
        SCOPED_TRACE(value.size());
        settings_.Set(getter.setting, value);
        GuardedBuffer output;
        EXPECT_EQ(getter.get(output.get()), 1);
        EXPECT_EQ(output.Text(), value);
        EXPECT_TRUE(output.GuardIntact());
    }
}

TEST_P(InstallationDirectories, TreatAnUnsetSettingAsTabled) {
    const DirectoryGetter& getter = GetParam();
    // Missing, empty, and too long for the library's 512 bytes all read as unset.
    const std::optional<std::string> unsetForms[] = {std::nullopt, std::string(), std::string(512, 'd')};
    // The missing form has to come first, as nothing in the loop removes a value once it is
    // stored.
    for (const auto& stored : unsetForms) {
        SCOPED_TRACE(stored ? std::to_string(stored->size()) + " characters" : "missing");
        if (stored) settings_.Set(getter.setting, *stored);
        GuardedBuffer output;
        if (getter.unsetSucceeds) {
            EXPECT_EQ(getter.get(output.get()), 1);
            EXPECT_EQ(output.Text(), "");
            EXPECT_TRUE(output.GuardIntact());
        } else {
            EXPECT_EQ(getter.get(output.get()), 0);
            EXPECT_TRUE(output.Untouched());
        }
    }
}

TEST_P(InstallationDirectories, RefuseANullBuffer) {
    // A setting is stored because three of the getters fail without one, which would hide the
    // reason for the 0.
    settings_.Set(GetParam().setting, "C:\\Suite");
    EXPECT_EQ(GetParam().get(nullptr), 0);
}

INSTANTIATE_TEST_SUITE_P(AllFive, InstallationDirectories, ::testing::ValuesIn(kDirectoryGetters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InstallationDirectoriesAreReadAtEveryCall, AChangedSettingTakesEffectAtOnce) {
    InstallationSettings settings;
    settings.Set("SourceDir", "C:\\First");
    GuardedBuffer first;
    EXPECT_EQ(CekAppFiles::GetDVADir(first.get()), 1);
    EXPECT_EQ(first.Text(), "C:\\First");
    settings.Set("SourceDir", "C:\\Second");
    GuardedBuffer second;
    EXPECT_EQ(CekAppFiles::GetDVADir(second.get()), 1);
    EXPECT_EQ(second.Text(), "C:\\Second");
}

}  // namespace
