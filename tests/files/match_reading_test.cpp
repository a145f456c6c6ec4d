// MatchCriteria reads a caller's text no further than its terminator, nor
// past the 260th character of a text that has none there.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/windows_support.h"
#include "vozora.h"

namespace {

// Bytes placed so that they end where a page that nobody may read begins.
class BeforeUnreadablePage {
public:
    BeforeUnreadablePage() {
        SYSTEM_INFO info;
        ::GetSystemInfo(&info);
        page_ = info.dwPageSize;
        base_ = static_cast<char*>(::VirtualAlloc(nullptr, 2 * page_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD previous = 0;
        if (base_ == nullptr || !::VirtualProtect(base_ + page_, page_, PAGE_NOACCESS, &previous)) base_ = nullptr;
    }
    ~BeforeUnreadablePage() {
        if (base_ != nullptr) ::VirtualFree(base_, 0, MEM_RELEASE);
    }
    BeforeUnreadablePage(const BeforeUnreadablePage&) = delete;
    BeforeUnreadablePage& operator=(const BeforeUnreadablePage&) = delete;

    bool ready() const { return base_ != nullptr; }

    // The bytes as they are, terminator included only if they hold one.
    const char* Place(const std::string& bytes) {
        char* at = base_ + page_ - bytes.size();
        std::memcpy(at, bytes.data(), bytes.size());
        return at;
    }

private:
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
        BeforeUnreadablePage nameMemory;
        BeforeUnreadablePage patternMemory;
        ASSERT_TRUE(nameMemory.ready() && patternMemory.ready());
        EXPECT_EQ(CekFileLib::MatchCriteria(nameMemory.Place(c.name), patternMemory.Place(c.pattern)), 0);
    }
}

TEST(MatchCriteriaReading, TextsWhoseTerminatorEndsThePageStillMatch) {
    BeforeUnreadablePage nameMemory;
    BeforeUnreadablePage patternMemory;
    ASSERT_TRUE(nameMemory.ready() && patternMemory.ready());
    const std::string longest = std::string(258, 'a') + 'b';
    const char* name = nameMemory.Place(std::string(longest.c_str(), longest.size() + 1));
    for (const std::string& pattern : {std::string("*b"), std::string("a*"), std::string("*"), longest,
                                       std::string(258, '?') + "B", std::string("*?")}) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(CekFileLib::MatchCriteria(name, patternMemory.Place(std::string(pattern.c_str(), pattern.size() + 1))),
                  1);
    }
}

}  // namespace
