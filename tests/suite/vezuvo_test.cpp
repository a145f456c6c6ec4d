#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "suite/vezuvo.h"
#include "tests/support/installation_settings.h"
#include "tests/support/module_imports.h"

namespace {

using vozora_test::InstallationSettings;

// None of the stored test values contains this character, so a written byte, even a lone
// terminator, differs from it.
constexpr char kFill = '#';

// Reads name with the given capacity into a buffer with room to spare, so
// bytes written past the capacity show.
struct Read {
    int result;
    std::string text;
    bool untouched;
    bool pastCapacityUntouched;
};

Read ReadSetting(const char* name, int capacity) {
    std::string buffer(static_cast<std::size_t>(capacity) + 16, kFill);
    Read read{};
    read.result = VEZUvoGetInstallDir(name, &buffer[0], capacity);
    // Stops at the first null byte. The string ends in a terminator of its own, so an unwritten
    // buffer reads as all fill and not beyond its end.
    read.text = buffer.c_str();
    read.untouched = buffer.find_first_not_of(kFill) == std::string::npos;
    // The search starts at index capacity: with 512 it covers the spare bytes 512 to 527.
    read.pastCapacityUntouched =
        buffer.find_first_not_of(kFill, static_cast<std::size_t>(capacity)) == std::string::npos;
    return read;
}

class VezuvoSettings : public ::testing::Test {
protected:
    InstallationSettings user_;
    InstallationSettings machine_{HKEY_LOCAL_MACHINE};
};

TEST_F(VezuvoSettings, ReadsTheUsersStringValue) {
    user_.Set("SourceDir", "C:\\Suite\\Source\\");
    user_.Set("Empty", "");
    const Read source = ReadSetting("SourceDir", 512);
    EXPECT_EQ(source.result, 1);
    EXPECT_EQ(source.text, "C:\\Suite\\Source\\");
    EXPECT_TRUE(source.pastCapacityUntouched);
    const Read empty = ReadSetting("Empty", 512);
    // An empty value counts as found; the result, not the text, tells it from a missing one.
    EXPECT_EQ(empty.result, 1);
    EXPECT_EQ(empty.text, "");
}

TEST_F(VezuvoSettings, MissingKeyMissingValueAndOtherTypesLeaveTheBufferAlone) {
    EXPECT_EQ(ReadSetting("SourceDir", 512).result, 0);
    EXPECT_TRUE(ReadSetting("SourceDir", 512).untouched);

    user_.Set("Other", "x");
    // The explicit lengths keep the zero bytes, at which a string built from the literal alone
    // would end.
    user_.SetRaw("Number", REG_DWORD, std::string("\x01\0\0\0", 4));
    user_.SetRaw("Expandable", REG_EXPAND_SZ, std::string("%TEMP%\0", 7));
    for (const char* name : {"SourceDir", "Number", "Expandable"}) {
        SCOPED_TRACE(name);
        const Read read = ReadSetting(name, 512);
        EXPECT_EQ(read.result, 0);
        EXPECT_TRUE(read.untouched);
    }
}

TEST_F(VezuvoSettings, AValueFitsOnlyWithItsTerminator) {
    // 511 characters and the terminator fill 512 bytes exactly. One character more needs 513, and
    // the value is then refused whole, not cut.
    user_.Set("WorkingDir", std::string(511, 'w'));
    const Read fits = ReadSetting("WorkingDir", 512);
    EXPECT_EQ(fits.result, 1);
    EXPECT_EQ(fits.text, std::string(511, 'w'));
    EXPECT_TRUE(fits.pastCapacityUntouched);

    user_.Set("WorkingDir", std::string(512, 'w'));
    const Read tooLong = ReadSetting("WorkingDir", 512);
    EXPECT_EQ(tooLong.result, 0);
    EXPECT_TRUE(tooLong.untouched);

    // Only the capacity limits a value, not some size of the library's own.
    user_.Set("WorkingDir", std::string(5000, 'w'));
    EXPECT_EQ(ReadSetting("WorkingDir", 6000).text, std::string(5000, 'w'));
}

TEST_F(VezuvoSettings, AValueStoredWithoutTerminatorIsTerminated) {
    user_.SetRaw("TemplatesDir", REG_SZ, "C:\\T");
    // The four stored characters need a fifth byte for the terminator that the read adds, so
    // capacity 5 succeeds and 4 does not.
    const Read read = ReadSetting("TemplatesDir", 5);
    EXPECT_EQ(read.result, 1);
    EXPECT_EQ(read.text, "C:\\T");
    EXPECT_TRUE(read.pastCapacityUntouched);
    EXPECT_EQ(ReadSetting("TemplatesDir", 4).result, 0);
}

TEST_F(VezuvoSettings, TheMachineValueServesWhereTheUserHasNone) {
    machine_.Set("ComponentsDir", "C:\\Machine\\Components");
    EXPECT_EQ(ReadSetting("ComponentsDir", 512).text, "C:\\Machine\\Components");

    // Now the user has settings but no ComponentsDir: the fallback is decided for each value, not
    // for the user's settings as a whole.
    user_.Set("Other", "x");
    EXPECT_EQ(ReadSetting("ComponentsDir", 512).text, "C:\\Machine\\Components");

    user_.Set("ComponentsDir", "C:\\User\\Components");
    EXPECT_EQ(ReadSetting("ComponentsDir", 512).text, "C:\\User\\Components");

    // A user value of another type is not missing: it hides the machine's.
    user_.SetRaw("ComponentsDir", REG_DWORD, std::string("\x01\0\0\0", 4));
    EXPECT_EQ(ReadSetting("ComponentsDir", 512).result, 0);

    user_.Remove("ComponentsDir");
    EXPECT_EQ(ReadSetting("ComponentsDir", 512).text, "C:\\Machine\\Components");
}

TEST_F(VezuvoSettings, RefusesNullAndUnusableArguments) {
    user_.Set("SourceDir", "C:\\S");
    // The key's unnamed value, which a null name must not reach.
    user_.Set("", "C:\\Default");
    char buffer[8];
    std::memset(buffer, kFill, sizeof buffer);
    EXPECT_EQ(VEZUvoGetInstallDir(nullptr, buffer, sizeof buffer), 0);
    EXPECT_EQ(VEZUvoGetInstallDir("SourceDir", nullptr, 512), 0);
    EXPECT_EQ(VEZUvoGetInstallDir("SourceDir", buffer, 0), 0);
    EXPECT_EQ(VEZUvoGetInstallDir("SourceDir", buffer, -1), 0);
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, kFill));
}

TEST_F(VezuvoSettings, AnEmptyValueFitsOneByte) {
    user_.Set("Empty", "");
    const Read read = ReadSetting("Empty", 1);
    EXPECT_EQ(read.result, 1);
    EXPECT_EQ(read.text, "");
    EXPECT_TRUE(read.pastCapacityUntouched);
}

// What another program stores between the library's query of a value's size
// and its read of the value.
struct ChangeBetweenReads {
    const InstallationSettings* settings;
    const char* name;
    DWORD type;
    std::string bytes;  // empty: the value is removed
};

ChangeBetweenReads* pendingChange = nullptr;

std::string Terminated(const char* text) { return std::string(text, std::strlen(text) + 1); }
using QueryValue = LSTATUS(WINAPI*)(HKEY, LPCSTR, LPDWORD, LPDWORD, LPBYTE, LPDWORD);
QueryValue systemQueryValue = nullptr;

LSTATUS WINAPI QueryAfterChange(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size) {
    if (data != nullptr && pendingChange != nullptr) {
        const ChangeBetweenReads change = *pendingChange;
        pendingChange = nullptr;
        if (change.bytes.empty()) {
            change.settings->Remove(change.name);
        } else {
            change.settings->SetRaw(change.name, change.type, change.bytes);
        }
    }
    return systemQueryValue(key, name, reserved, type, data, size);
}

TEST_F(VezuvoSettings, AValueChangedBetweenItsTwoReadsIsTakenOnlyWhenItStillFits) {
    vozora_test::ImportReplacement query(::GetModuleHandleA("vezuvo.dll"), "ADVAPI32.dll", "RegQueryValueExA",
                                         reinterpret_cast<void*>(&QueryAfterChange));
    ASSERT_NE(query.original(), nullptr) << "vezuvo.dll imports no RegQueryValueExA";
    systemQueryValue = reinterpret_cast<QueryValue>(query.original());
    const std::string dword("\x01\0\0\0", 4);
    const struct {
        const char* label;
        DWORD type;
        std::string before;
        DWORD typeAfter;
        std::string after;
        int result;
        const char* text;
    } cases[] = {
        {"grown", REG_SZ, Terminated("C:\\Dir"), REG_SZ, Terminated("C:\\Longer\\Dir"), 0, nullptr},
        {"shrunk", REG_SZ, Terminated("C:\\Longer\\Dir"), REG_SZ, Terminated("C:\\D"), 1, "C:\\D"},
        {"shrunk, unterminated", REG_SZ, Terminated("C:\\Dir"), REG_SZ, "C:\\", 1, "C:\\"},
        {"same size", REG_SZ, Terminated("C:\\One"), REG_SZ, Terminated("C:\\Two"), 1, "C:\\Two"},
        {"now a number", REG_SZ, Terminated("C:\\Dir"), REG_DWORD, dword, 0, nullptr},
        {"was a number", REG_DWORD, dword, REG_SZ, Terminated("ab"), 0, nullptr},
        {"removed", REG_SZ, Terminated("C:\\Dir"), REG_SZ, "", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        user_.SetRaw("SourceDir", c.type, c.before);
        ChangeBetweenReads change{&user_, "SourceDir", c.typeAfter, c.after};
        pendingChange = &change;
        const Read read = ReadSetting("SourceDir", 512);
        pendingChange = nullptr;
        EXPECT_EQ(read.result, c.result);
        if (c.text != nullptr) {
            EXPECT_EQ(read.text, c.text);
            EXPECT_TRUE(read.pastCapacityUntouched);
        } else {
            EXPECT_TRUE(read.untouched);
        }
    }
}

}  // namespace
