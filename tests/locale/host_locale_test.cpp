// Case and white space follow the locale the host has set, exactly as the
// runtime's own functions give them; separators and given characters never
// do. Every case runs under the default locale and three code-page locales,
// with the expected answers taken from the runtime that the library runs on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/windows_support.h"
#include "tests/support/helper_processes.h"
#include "tests/support/host_runtime.h"
#include "tests/support/installation_settings.h"
#include "tests/support/temp_dir.h"
#include "vozora.h"

namespace {

using vozora_test::Runtime;

constexpr char kApplicationNames[47][100] = {
#include "src/locations/application_names.inc"
};

std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

// A byte that begins a two-byte character: one of the ANSI code page, in
// which names reach the library, or of the locale's, as the runtime marks it.
bool BeginsTwoByteCharacter(char c) {
    return ::IsDBCSLeadByte(static_cast<BYTE>(c)) || Runtime().isleadbyte(static_cast<unsigned char>(c)) != 0;
}

// The text as Windows' _strupr gives it: single bytes as the runtime's own
// _strupr upper-cases them, two-byte characters as they are. (Under Wine
// the runtime's _strupr and toupper turn a lead byte into a blank.)
std::string RuntimeUpper(std::string text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (BeginsTwoByteCharacter(text[at]) && at + 1 < text.size()) {
            ++at;
            continue;
        }
        char single[2] = {text[at], '\0'};
        Runtime().strupr(single);
        text[at] = single[0];
    }
    return text;
}

bool RuntimeSpace(char c) { return Runtime().isspace(static_cast<unsigned char>(c)) != 0; }

bool RuntimeEqualNoCase(const std::string& a, const std::string& b) {
    return Runtime().stricmp(a.c_str(), b.c_str()) == 0;
}

std::string RuntimeTrimmed(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && RuntimeSpace(text[first])) ++first;
    while (last > first && RuntimeSpace(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// What MatchCriteria must give for a pattern without wildcards: the trimmed
// texts equal once the runtime has upper-cased them.
bool RuntimeMatchesExactly(const std::string& name, const std::string& pattern) {
    return RuntimeUpper(RuntimeTrimmed(name)) == RuntimeUpper(RuntimeTrimmed(pattern));
}

// The first table entry that the runtime's _stricmp calls equal to name, or -1.
int RuntimeApplicationNumber(const std::string& name) {
    for (int number = 0; number < 47; ++number) {
        if (RuntimeEqualNoCase(name, kApplicationNames[number])) return number;
    }
    return -1;
}

// A test of this suite runs with the host's locale set to its parameter; a
// locale the runtime refuses is skipped by name, never passed.
class HostLocale : public ::testing::TestWithParam<const char*> {
protected:
    HostLocale() : locale_(GetParam()) {}
    void SetUp() override {
        if (!locale_.active()) GTEST_SKIP() << "the runtime " << Runtime().module << " has no locale " << GetParam();
    }

private:
    vozora_test::ScopedHostLocale locale_;
};

TEST_P(HostLocale, MatchingFoldsEveryByteAsTheRuntimeUpperCases) {
    for (int b = 1; b < 256; ++b) {
        for (int c = 1; c < 256; ++c) {
            if (c == '*' || c == '?') continue;
            const std::string name = "a" + Byte(b) + "z";
            const std::string pattern = "A" + Byte(c) + "Z";
            ASSERT_EQ(CekFileLib::MatchCriteria(name.c_str(), pattern.c_str()),
                      RuntimeUpper(name) == RuntimeUpper(pattern) ? 1 : 0)
                << "bytes " << b << " and " << c;
            // The literal after the star is found where the runtime upper-cases a byte to the same; a
            // two-byte character, b or c with its z, is found only as itself.
            const bool twoByte = BeginsTwoByteCharacter(Byte(b)[0]) || BeginsTwoByteCharacter(Byte(c)[0]);
            const bool found = twoByte ? b == c : RuntimeUpper(Byte(b)) == RuntimeUpper(Byte(c));
            ASSERT_EQ(CekFileLib::MatchCriteria(name.c_str(), ("a*" + Byte(c) + "z").c_str()), found ? 1 : 0)
                << "bytes " << b << " and " << c << " after a star";
        }
    }
}

TEST_P(HostLocale, WhiteSpaceOfEveryByteIsTheRuntimes) {
    for (int b = 1; b < 256; ++b) {
        const std::string byte = Byte(b);
        const bool space = RuntimeSpace(byte[0]);
        std::string right = "x" + byte;
        CekStringLib::TrimRight(&right[0]);
        EXPECT_EQ(right.c_str() == std::string("x"), space) << "byte " << b;
        std::string left = byte + "x";
        CekStringLib::TrimLeft(&left[0]);
        EXPECT_EQ(left.c_str() == std::string("x"), space) << "byte " << b;
        EXPECT_EQ(CekFileLib::MatchCriteria((byte + "x" + byte).c_str(), "x"), space ? 1 : 0) << "byte " << b;
        // A pattern of stars around x matches x as well.
        EXPECT_EQ(CekFileLib::MatchCriteria("x", (byte + "x" + byte).c_str()), space || b == '*' ? 1 : 0)
            << "byte " << b;
        // Leading white space is passed over before the number; any other
        // byte is the number's own, and only a digit, sign or point starts one.
        double value = -1.0;
        const bool number = space || std::string("0123456789+-.").find(byte) != std::string::npos;
        EXPECT_EQ(CekStringLib::APIConvertToDouble((byte + "1").c_str(), value), number ? 1 : 0) << "byte " << b;
    }
}

TEST_P(HostLocale, TokensAndGivenCharactersCompareByteByByte) {
    for (int b = 1; b < 256; ++b) {
        const std::string byte = Byte(b);
        const std::string upper = RuntimeUpper(byte);
        if (upper == byte) continue;
        // Only the separator itself divides, never its upper-case form.
        std::string text = upper + byte + upper;
        EXPECT_EQ(CekStringLib::GetTokenCount(text.c_str(), byte[0]), 2) << "byte " << b;
        char* cursor = &text[0];
        char* token = nullptr;
        ASSERT_EQ(CekStringLib::PointersPopFirst(&cursor, &token, byte[0]), 1);
        EXPECT_EQ(std::string(token), upper) << "byte " << b;
        EXPECT_EQ(std::string(cursor), upper) << "byte " << b;
        std::string trimmed = upper + byte + byte;
        CekStringLib::TrimRight(&trimmed[0], byte[0]);
        EXPECT_EQ(std::string(trimmed.c_str()), upper) << "byte " << b;
        trimmed = byte + upper;
        CekStringLib::TrimLeft(&trimmed[0], byte[0]);
        EXPECT_EQ(std::string(trimmed.c_str()), upper) << "byte " << b;
    }
}

TEST_P(HostLocale, ApplicationNamesCompareAsTheRuntimesStricmp) {
    for (const char* entry : kApplicationNames) {
        for (std::size_t at = 0; entry[at] != '\0'; ++at) {
            for (int b = 1; b < 256; ++b) {
                std::string name = entry;
                name[at] = static_cast<char>(b);
                const int expected = RuntimeApplicationNumber(name);
                int number = -7;
                ASSERT_EQ(CekAppFiles::GetAppNumber(name.c_str(), number), expected >= 0 ? 1 : 0) << name;
                ASSERT_EQ(number, expected) << name;
            }
        }
    }
    const vozora_test::InstallationSettings settings;
    settings.Set("WorkingDir", "C:\\projects");
    for (int b = 1; b < 256; ++b) {
        const std::string name = "V" + Byte(b) + "ROZO";
        char output[512] = {};
        ASSERT_EQ(CekAppFiles::GetCustomXFile(name.c_str(), output), 1);
        EXPECT_EQ(std::string(output), RuntimeEqualNoCase(name, "VUROZO") ? "C:\\projects\\X.SPC" : "C:\\projects")
            << "byte " << b;
    }
}

// Names with letters outside a to z, whose upper-case forms differ by code page.
const char* const kAccentedNames[] = {"f\xE9.txt", "f\xB8.txt", "f\x9A.txt", "f\xFF.txt", "nb.txt"};

TEST_P(HostLocale, TreeCopyListsChooseAsTheRuntimeUpperCasesAndTrims) {
    const vozora_test::TempDir source;
    const vozora_test::TempDir destination;
    for (const char* name : kAccentedNames) source.WriteFile(name, name);
    const std::vector<std::string> include = {"F\xC9.TXT", "F\xA8.TXT", "F\x8A.TXT", "F\x9F.TXT", "NB.TXT"};
    const std::string exclude = "\xA0NB.TXT\xA0";
    ASSERT_EQ(CekFileLib::CopyTreeEx(source.path().c_str(), destination.path().c_str(),
                                     "F\xC9.TXT;F\xA8.TXT,F\x8A.TXT;F\x9F.TXT;NB.TXT", exclude.c_str(), 0, 0, 0),
              1);
    for (const char* name : kAccentedNames) {
        const bool included = std::any_of(include.begin(), include.end(),
                                          [name](const std::string& p) { return RuntimeMatchesExactly(name, p); });
        const bool chosen = included && !RuntimeMatchesExactly(name, exclude);
        EXPECT_EQ(vozora_test::FileExists(destination / name), chosen) << name;
    }
}

TEST_P(HostLocale, TreeCopyRootsEqualAsTheRuntimesStricmpAndLieInsideAsTheFileSystemSays) {
    const vozora_test::TempDir dir;
    int folders = 0;
    for (const char* folder : {"r\xE9", "r\xB8", "r\x9A", "r\xFF"}) {
        // A file that only this folder holds tells whether another spelling names it.
        const std::string marker = "marker-" + std::to_string(++folders);
        dir.WriteFile(std::string(folder) + "\\" + marker, "");
        const std::string source = dir / folder;
        for (int b = 1; b < 256; ++b) {
            std::string other = source;
            other.back() = static_cast<char>(b);
            // An empty include list chooses no file: a walk that runs gives 1 and writes nothing.
            EXPECT_EQ(CekFileLib::CopyTreeEx(source.c_str(), other.c_str(), "", nullptr, 0, 0, 0),
                      RuntimeEqualNoCase(source, other) ? 0 : 1)
                << folder << " and byte " << b;
            // A recursive copy into a folder inside its own source is refused;
            // what is inside is the file system's to say, not the locale's.
            const bool sameFolder = vozora_test::FileExists(other + "\\" + marker);
            EXPECT_EQ(CekFileLib::CopyTreeEx(source.c_str(), (other + "\\in").c_str(), "", nullptr, 1, 0, 0),
                      sameFolder ? 0 : 1)
                << folder << " and byte " << b << ", inside";
        }
    }
}

TEST_P(HostLocale, ProcessPathsCompareAsTheRuntimesStricmp) {
    const vozora_test::TempDir dir;
    const std::string program = vozora_test::CopyHelper(dir, "p\xE9\\helper.exe");
    const std::vector<vozora_test::OwnedProcess> running = vozora_test::StartRunning(program, 1, "--sleep 600000");
    const vozora_test::OwnedProcess& helper = running.front();
    char path[MAX_PATH] = {};
    ASSERT_EQ(CekAppUtils::GetProcessPath(helper.id(), path, sizeof path), 1);
    // The path is read as the system gives it, under every locale.
    ASSERT_EQ(std::string(path), program);
    const std::size_t at = program.rfind('\xE9');
    // The accented letters of the Western and Cyrillic code pages, and
    // double-byte lead bytes of the Japanese one: each process count opens
    // every process, so not all bytes are tried.
    for (int b = 0xC0; b < 256; ++b) {
        std::string spelling = program;
        spelling[at] = static_cast<char>(b);
        const bool same = RuntimeEqualNoCase(spelling, program);
        EXPECT_EQ(CekAppUtils::GetNumberOfInstanceRunning(spelling.c_str()), same ? 1u : 0u) << "byte " << b;
        if (same) {
            EXPECT_EQ(CekAppUtils::FindProcessId(spelling.c_str()), helper.id()) << "byte " << b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, HostLocale, ::testing::ValuesIn(vozora_test::kHostLocales),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name.erase(
                                 std::remove_if(name.begin(), name.end(),
                                                [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
                                 name.end());
                             return name;
                         });

}  // namespace
