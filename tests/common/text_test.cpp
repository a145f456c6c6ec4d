// The library's own character rules: ASCII folding that no locale changes,
// the runtime's folding and white space under the locale of the moment, and
// copies that are made whole or not at all.
#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <string>

#include "src/common/text.h"
#include "tests/support/guarded_buffers.h"

namespace {

using vozora_test::FencedBytes;
using vozora_test::GuardedBuffer;

int Sign(int value) { return (value > 0) - (value < 0); }

// The host's locale for one scope, and back to the default after it.
class LocaleScope {
public:
    explicit LocaleScope(const char* name) : active_(std::setlocale(LC_ALL, name) != nullptr) {}
    ~LocaleScope() { std::setlocale(LC_ALL, "C"); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
    bool active() const { return active_; }

private:
    bool active_;
};

// A locale, and two bytes beyond ASCII that it calls the same letter in its
// two cases (none in the default locale).
struct LocaleCase {
    const char* name;
    const char* upper;
    const char* lower;
};

#ifdef _WIN32
const LocaleCase kLocales[] = {
    {"C", nullptr, nullptr},
    {"English_United States.1252", "\xC4", "\xE4"},
    {"Russian_Russia.1251", "\xC0", "\xE0"},
};
#else
const LocaleCase kLocales[] = {{"C", nullptr, nullptr}, {"C.UTF-8", nullptr, nullptr}};
#endif

TEST(UpperAscii, ChangesOnlyTheLettersAToZ) {
    for (int value = 0; value < 256; ++value) {
        const char c = static_cast<char>(value);
        const char expected = (value >= 'a' && value <= 'z') ? static_cast<char>(value - 32) : c;
        EXPECT_EQ(vozora::UpperAscii(c), expected) << "byte " << value;
    }
}

struct ComparisonCase {
    const char* a;
    const char* b;
    int sign;
};

// Bytes compare by their unsigned value once a to z are upper-cased; the
// characters between the two alphabets are not letters.
const ComparisonCase kAsciiComparisons[] = {
    {"abc", "ABC", 0},     {"MiXeD", "mIxEd", 0}, {"", "", 0},       {"a", "B", -1},        {"B", "a", 1},
    {"abc", "abd", -1},    {"abD", "ABc", 1},     {"ab", "abc", -1}, {"abc", "ab", 1},      {"", "a", -1},
    {"[", "a", 1},         {"{", "[", 1},         {"`", "@", 1},     {"\xE4", "\xC4", 1},   {"\x80", "z", 1},
    {"a\xE4", "A\xC4", 1}, {"zz", "ZZ", 0},       {"az", "AZ", 0},   {"x\x7F", "X\x7F", 0},
};

TEST(CompareAsciiNoCase, FoldsOnlyAToZWhateverTheLocale) {
    for (const LocaleCase& locale : kLocales) {
        LocaleScope scope(locale.name);
        ASSERT_TRUE(scope.active()) << locale.name;
        for (const ComparisonCase& c : kAsciiComparisons) {
            // Each text in a block of its own size, so a read past a terminator shows.
            const FencedBytes a(std::string(c.a) + '\0');
            const FencedBytes b(std::string(c.b) + '\0');
            EXPECT_EQ(Sign(vozora::CompareAsciiNoCase(a.get(), b.get())), c.sign)
                << locale.name << ": \"" << c.a << "\" against \"" << c.b << "\"";
        }
    }
}

TEST(CompareNoCase, FoldsAsTheLocaleOfTheMomentDoes) {
    for (const LocaleCase& locale : kLocales) {
        LocaleScope scope(locale.name);
        ASSERT_TRUE(scope.active()) << locale.name;
        SCOPED_TRACE(locale.name);
        for (const ComparisonCase& c : {ComparisonCase{"abc", "ABC", 0}, ComparisonCase{"a", "B", -1},
                                        ComparisonCase{"Ab", "a", 1}, ComparisonCase{"", "", 0}}) {
            EXPECT_EQ(Sign(vozora::CompareNoCase(c.a, c.b)), c.sign) << c.a << " against " << c.b;
        }
        if (locale.upper != nullptr) {
            EXPECT_EQ(vozora::CompareNoCase(locale.upper, locale.lower), 0);
            EXPECT_EQ(vozora::CompareNoCase((std::string("x") + locale.upper).c_str(),
                                            (std::string("X") + locale.lower).c_str()),
                      0);
            // The ASCII comparison keeps them apart in every locale.
            EXPECT_NE(vozora::CompareAsciiNoCase(locale.upper, locale.lower), 0);
        } else {
            EXPECT_NE(vozora::CompareNoCase("\xC4", "\xE4"), 0);
        }
    }
}

TEST(NoCaseSearch, PrefixAndContainmentFoldAsCompareNoCase) {
    EXPECT_TRUE(vozora::BeginsWithNoCase("Stream1", "STR"));
    EXPECT_TRUE(vozora::BeginsWithNoCase("abc", ""));
    EXPECT_FALSE(vozora::BeginsWithNoCase("ab", "abc"));
    EXPECT_TRUE(vozora::ContainsNoCase("C:\\Suite\\Bin", "SUITE\\b"));
    EXPECT_TRUE(vozora::ContainsNoCase("abc", "C"));
    EXPECT_TRUE(vozora::ContainsNoCase("", ""));
    EXPECT_FALSE(vozora::ContainsNoCase("abc", "abcd"));
    EXPECT_FALSE(vozora::ContainsNoCase("", "a"));
}

TEST(IsDefaultCaseLocale, OnlyTheDefaultLocale) {
    for (const LocaleCase& locale : kLocales) {
        LocaleScope scope(locale.name);
        ASSERT_TRUE(scope.active()) << locale.name;
        EXPECT_EQ(vozora::IsDefaultCaseLocale(), std::string(locale.name) == "C") << locale.name;
    }
}

// Every byte is white space exactly when the runtime's isspace says so
// under the locale set, also for the test the library makes after seeing
// the default locale; there that is the six characters, tab to carriage
// return and the blank.
TEST(SpaceTest, AgreesWithTheRuntimeForEveryByteInEveryLocale) {
    for (const LocaleCase& locale : kLocales) {
        LocaleScope scope(locale.name);
        ASSERT_TRUE(scope.active()) << locale.name;
        const bool defaultLocale = vozora::IsDefaultCaseLocale();
        const vozora::SpaceTest asked;
        const vozora::SpaceTest told(defaultLocale);
        for (int value = 0; value < 256; ++value) {
            const bool runtime = std::isspace(value) != 0;
            EXPECT_EQ(asked(static_cast<char>(value)), runtime) << locale.name << ", byte " << value;
            EXPECT_EQ(told(static_cast<char>(value)), runtime) << locale.name << ", byte " << value;
            if (defaultLocale) {
                const bool fixed = value == ' ' || (value >= '\t' && value <= '\r');
                EXPECT_EQ(told(static_cast<char>(value)), fixed) << "byte " << value;
            }
        }
    }
}

TEST(BoundedLength, ReadsAtMostOneByteBeyondTheLimit) {
    // Unterminated: the byte after the last cannot be read.
    const FencedBytes eight("abcdefgh");
    EXPECT_EQ(vozora::BoundedLength(eight.get(), 7), 8u);
    EXPECT_EQ(vozora::BoundedLength(eight.get(), 3), 4u);
    EXPECT_EQ(vozora::BoundedLength(eight.get(), 0), 1u);
    const FencedBytes terminated(std::string("abc") + '\0');
    EXPECT_EQ(vozora::BoundedLength(terminated.get(), 3), 3u);
    EXPECT_EQ(vozora::BoundedLength(terminated.get(), 2), 3u);
    EXPECT_EQ(vozora::BoundedLength(terminated.get(), 100), 3u);
}

// Texts of every length around buffers of 1 and 8 bytes: up to capacity - 1
// characters are copied with their terminator, longer ones leave every byte
// as it was.
TEST(CopyIfFits, CopiesWholeTextsOnlyAndNothingPastTheBuffer) {
    for (const std::size_t capacity : {std::size_t{1}, std::size_t{8}}) {
        for (std::size_t length = 0; length <= capacity + 2; ++length) {
            const std::string text(length, 'x');
            GuardedBuffer buffer(capacity);
            const FencedBytes fenced(text + '\0');
            const bool fits = length < capacity;
            const std::string what = std::to_string(length) + " into " + std::to_string(capacity);
            EXPECT_EQ(vozora::CopyIfFits(buffer.get(), capacity, fenced.get()), fits) << what;
            if (fits) {
                EXPECT_EQ(buffer.Text(), text) << what;
            } else {
                EXPECT_TRUE(buffer.Untouched()) << what;
            }
            EXPECT_TRUE(buffer.GuardIntact()) << what;
        }
    }
    GuardedBuffer none(0);
    EXPECT_FALSE(vozora::CopyIfFits(none.get(), 0, ""));
    EXPECT_TRUE(none.GuardIntact());
}

TEST(CopyIfFits, ReadsNoFurtherThanTheCapacity) {
    // A text longer than the buffer is refused from its first capacity bytes.
    const FencedBytes unterminated("abcdefgh");
    GuardedBuffer buffer(8);
    EXPECT_FALSE(vozora::CopyIfFits(buffer.get(), 8, unterminated.get()));
    EXPECT_TRUE(buffer.Untouched());
}

}  // namespace
