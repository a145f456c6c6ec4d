// The text rules of starting a program, natively under the sanitizers too:
// a heap buffer of exactly the capacity shows any byte written past it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "src/process/command_line.h"

namespace {

using vozora::ComposeCommandLine;
using vozora::FitsCommandLine;
using vozora::IsCostEstimator;

// The rule is program length + arguments length + 4 <= capacity, the 4 being two quotes, a blank
// and the terminator. For "a.exe" and "x y" that is 5 + 3 + 4 = 12. The blank is counted even when
// the arguments are empty: 5 + 0 + 4 = 9.
TEST(CommandLine, FitsExactlyWhenQuotesBlankAndTerminatorFit) {
    struct Case {
        const char* program;
        const char* arguments;
        std::size_t capacity;
        bool fits;
    } const cases[] = {
        {"a.exe", "x y", 12, true},  // "\"a.exe\" x y" is 11 characters
        {"a.exe", "x y", 11, false},
        {"a.exe", "", 9, true},
        {"a.exe", "", 8, false},
        {"", "x", 512, false},
        {nullptr, "x", 512, false},
        {"a.exe", nullptr, 512, false},
        // Less than the frame of quotes, blank and terminator.
        {"a", "", 3, false},
        {"a", "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program ? c.program : "(null)") + " | " + (c.arguments ? c.arguments : "(null)") +
                     " in " + std::to_string(c.capacity));
        EXPECT_EQ(FitsCommandLine(c.program, c.arguments, c.capacity), c.fits);
    }
}

TEST(CommandLine, LongTextsAtTheLimitFitAndOneMoreDoesNot) {
    for (const std::size_t capacity : {512u, 2048u}) {
        // With 512 the program takes 256 characters and the arguments 252, which with the 4 fixed
        // ones fills the capacity exactly. One more on either side makes 513.
        const std::string program(capacity / 2, 'p');
        const std::string arguments(capacity - 4 - program.size(), 'a');
        EXPECT_TRUE(FitsCommandLine(program.c_str(), arguments.c_str(), capacity)) << capacity;
        EXPECT_FALSE(FitsCommandLine(program.c_str(), (arguments + "a").c_str(), capacity)) << capacity;
        EXPECT_FALSE(FitsCommandLine((program + "p").c_str(), arguments.c_str(), capacity)) << capacity;
        // A text longer than the whole capacity would make an unsigned "space left" wrap to a huge
        // number, so both positions are tried.
        const std::string huge(4 * capacity, 'h');
        EXPECT_FALSE(FitsCommandLine(huge.c_str(), "", capacity)) << capacity;
        EXPECT_FALSE(FitsCommandLine("p", huge.c_str(), capacity)) << capacity;
    }
}

TEST(CommandLine, ComposesTheQuotedProgramABlankAndTheArgumentsAndZeroFillsTheRest) {
    const std::string program = "C:\\with space\\unit.exe";
    // Inner quotes and trailing blanks must come through unchanged: the arguments are neither
    // escaped nor trimmed.
    const std::string arguments = "say \"hi\"  ";
    const std::string expected = "\"" + program + "\" " + arguments;
    for (const std::size_t capacity : {expected.size() + 1, expected.size() + 40}) {
        ASSERT_TRUE(FitsCommandLine(program.c_str(), arguments.c_str(), capacity));
        // The filler differs from zero, so zeros in the tail can only have been written by the
        // call. The smaller capacity leaves room for just the terminator, the larger for 39 bytes
        // more.
        std::vector<char> buffer(capacity, '#');
        ComposeCommandLine(buffer.data(), capacity, program.c_str(), arguments.c_str());
        EXPECT_EQ(std::string(buffer.data()), expected);
        EXPECT_EQ(std::string(buffer.begin() + static_cast<long>(expected.size()), buffer.end()),
                  std::string(capacity - expected.size(), '\0'));
    }
}

// The match is a case-blind search for "reziri.exe" in the whole path, so a folder name counts
// too. The dot is literal, and a shortened extension is no match.
TEST(CommandLine, TheCostEstimatorIsNamedAnywhereInThePathInAnyCase) {
    EXPECT_TRUE(IsCostEstimator("C:\\suite\\reziri.exe"));
    EXPECT_TRUE(IsCostEstimator("C:\\Suite\\REZIRI.EXE"));
    EXPECT_TRUE(IsCostEstimator("D:\\old-Reziri.exe.bak\\x.exe"));
    EXPECT_FALSE(IsCostEstimator("C:\\suite\\reziri.ex"));
    EXPECT_FALSE(IsCostEstimator("C:\\suite\\reziri-exe"));
    EXPECT_FALSE(IsCostEstimator(""));
}

}  // namespace
