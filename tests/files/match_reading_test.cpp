// MatchCriteria reads a caller's text no further than its terminator, nor
// past the 260th character of a text that has none there, and nothing of the
// page before a text that begins one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/windows_support.h"
#include "vozora.h"

namespace {

// A readable page between two that nobody may read, for bytes placed at its
// end or at its start.
class BetweenUnreadablePages {
public:
    BetweenUnreadablePages() {
        SYSTEM_INFO info;
        ::GetSystemInfo(&info);
        page_ = info.dwPageSize;
        base_ = static_cast<char*>(::VirtualAlloc(nullptr, 3 * page_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD previous = 0;
        if (base_ != nullptr && (!::VirtualProtect(base_, page_, PAGE_NOACCESS, &previous) ||
                                 !::VirtualProtect(base_ + 2 * page_, page_, PAGE_NOACCESS, &previous))) {
            ::VirtualFree(base_, 0, MEM_RELEASE);
            base_ = nullptr;
        }
    }
    ~BetweenUnreadablePages() {
        if (base_ != nullptr) ::VirtualFree(base_, 0, MEM_RELEASE);
    }
    BetweenUnreadablePages(const BetweenUnreadablePages&) = delete;
    BetweenUnreadablePages& operator=(const BetweenUnreadablePages&) = delete;

    bool ready() const { return base_ != nullptr; }

    // The bytes as they are, terminator included only if they hold one,
    // ending where the unreadable page after them begins.
    const char* Place(const std::string& bytes) {
        return Copy(base_ + 2 * page_ - bytes.size(), bytes.data(), bytes.size());
    }

    // The bytes with their terminator, beginning right after the unreadable page before them.
    const char* PlaceAtStart(const std::string& text) { return Copy(base_ + page_, text.c_str(), text.size() + 1); }

private:
    static const char* Copy(char* at, const char* bytes, std::size_t size) {
        std::memcpy(at, bytes, size);
        return at;
    }

    char* base_ = nullptr;
    DWORD page_ = 0;
};

TEST(MatchCriteriaReading, UnterminatedTextsAreRefusedWithoutReadingPastTheLimit) {
    const std::string letters(260, 'a');
    const std::string blanks(260, ' ');
    const struct {
        const char* what;
        std::string name;  // unterminated when it has no NUL of its own
        std::string pattern;
    } cases[] = {
        {"name of letters, lone star", letters, std::string("*", 2)},
        {"name of letters, trailing star", letters, std::string("a*", 3)},
        {"name of letters, star searching", letters, std::string("*b", 3)},
        {"name of letters, question marks", letters, std::string(260, '?')},
        {"name of blanks", blanks, std::string("a", 2)},
        {"name of letters then blanks", std::string(10, 'a') + std::string(250, ' '), std::string("a*", 3)},
        {"pattern of stars", std::string("a", 2), std::string(260, '*')},
        {"pattern of blanks", std::string("a", 2), blanks},
        {"pattern ending in blanks", std::string("a", 2), "a" + std::string(259, ' ')},
        {"both of letters", letters, letters},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BetweenUnreadablePages nameMemory;
        BetweenUnreadablePages patternMemory;
        ASSERT_TRUE(nameMemory.ready() && patternMemory.ready());
        EXPECT_EQ(CekFileLib::MatchCriteria(nameMemory.Place(c.name), patternMemory.Place(c.pattern)), 0);
    }
}

TEST(MatchCriteriaReading, TextsWhoseTerminatorEndsThePageStillMatch) {
    BetweenUnreadablePages nameMemory;
    BetweenUnreadablePages patternMemory;
    ASSERT_TRUE(nameMemory.ready() && patternMemory.ready());
    const std::string longest = std::string(258, 'a') + 'b';
    const char* name = nameMemory.Place(std::string(longest.c_str(), longest.size() + 1));
    for (const std::string& pattern : {std::string("*b"), std::string("a*"), std::string("*"), longest,
                                       std::string(258, '?') + "B", std::string("*?")}) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(
            CekFileLib::MatchCriteria(name, patternMemory.Place(std::string(pattern.c_str(), pattern.size() + 1))), 1);
    }
}

TEST(MatchCriteriaReading, TextsThatBeginAPageAreReadFromTheirFirstByteOn) {
    const std::string longest = std::string(258, 'a') + 'b';
    const struct {
        std::string name;
        std::string pattern;
        int expected;
    } cases[] = {
        {"a", "A", 1},      {"abc", "*c", 1},      {"abc", "?b?", 1},       {"  abc ", "abc", 1}, {"abc", "abd", 0},
        {longest, "*b", 1}, {longest, longest, 1}, {longest + "c", "*", 0},  // 260 characters do not fit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.substr(0, 8) + " / " + c.pattern.substr(0, 8));
        BetweenUnreadablePages nameMemory;
        BetweenUnreadablePages patternMemory;
        ASSERT_TRUE(nameMemory.ready() && patternMemory.ready());
        EXPECT_EQ(CekFileLib::MatchCriteria(nameMemory.PlaceAtStart(c.name), patternMemory.PlaceAtStart(c.pattern)),
                  c.expected);
    }
}

}  // namespace
