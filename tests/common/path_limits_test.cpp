// The two path capacities that callers size their buffers by: a path of
// 259 characters and a suite path of 511 are taken, one more is refused.
#include <gtest/gtest.h>

#include <string>

#include "src/common/path_join.h"
#include "src/common/path_limits.h"
#include "tests/support/guarded_buffers.h"
#include "tests/support/sized_text.h"
#include "vozora.h"

namespace {

using vozora_test::GuardedBuffer;
using vozora_test::Sized;

constexpr unsigned long kUnusable = 0xFFFFFFFFul;

TEST(PathLimits, APathOf259CharactersIsTakenAndOneOf260Refused) {
    // The file functions' limit, seen where a path is read into a working buffer of that capacity.
    const std::string longest = Sized("C:\\", 259, 'p', "\\name");
    GuardedBuffer parent(512);
    EXPECT_EQ(CekFileLib::GetParentDir(longest.c_str(), parent.get(), 512), 254u);
    EXPECT_EQ(parent.Text(), longest.substr(0, 254));
    EXPECT_TRUE(parent.GuardIntact());

    const std::string tooLong = Sized("C:\\", 260, 'p', "\\name");
    GuardedBuffer refused(512);
    EXPECT_EQ(CekFileLib::GetParentDir(tooLong.c_str(), refused.get(), 512), kUnusable);
    EXPECT_TRUE(refused.Untouched());
}

TEST(PathLimits, ASuitePathOf511CharactersFitsAndOneOf512DoesNot) {
    GuardedBuffer path(vozora::kSuitePathCapacity);
    const std::string folder = Sized("C:\\", 504, 's');
    EXPECT_TRUE(vozora::JoinPath(path.get(), vozora::kSuitePathCapacity, folder.c_str(), "\\", "file.x"));
    EXPECT_EQ(path.Text().size(), 511u);
    GuardedBuffer refused(vozora::kSuitePathCapacity);
    EXPECT_FALSE(vozora::JoinPath(refused.get(), vozora::kSuitePathCapacity, folder.c_str(), "\\", "file.xy"));
    EXPECT_TRUE(refused.Untouched());
    EXPECT_TRUE(path.GuardIntact() && refused.GuardIntact());
}

}  // namespace
