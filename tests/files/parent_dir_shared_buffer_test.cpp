#include <gtest/gtest.h>

#include <string>

#include "tests/support/shared_buffer_cases.h"
#include "vozora.h"

namespace {

using vozora_test::ExpectSharedCases;
using vozora_test::SharedCase;

constexpr long long kUnusable = 0xFFFFFFFFll;

// GetParentDir into a buffer of capacity bytes.
auto WithCapacity(unsigned long capacity) {
    return [capacity](const char* path, char* output) { return CekFileLib::GetParentDir(path, output, capacity); };
}

TEST(GetParentDir, TakesThePathFromTheOutputBuffer) {
    const std::string overLong = "C:\\" + std::string(253, 'a') + "\\sub";  // 260 characters
    const SharedCase roomy[] = {
        {"C:\\data\\sub", 0, 0, 7, "C:\\data"},
        {"C:\\data\\sub\\\\", 0, 0, 7, "C:\\data"},
        {"\\\\server\\share\\dir", 0, 0, 14, "\\\\server\\share"},
        // The output starting inside the path, at its last part, or before it.
        {"C:\\data\\sub", 0, 2, 7, "C:\\data"},
        {"C:\\data\\sub", 0, 8, 7, "C:\\data"},
        {"C:\\data\\sub", 5, 0, 7, "C:\\data"},
        {"data", 0, 0, 0, nullptr},
        {"C:\\", 0, 0, 0, nullptr},
        {overLong.c_str(), 0, 0, kUnusable, nullptr},
    };
    ExpectSharedCases(roomy, WithCapacity(260));
    const SharedCase cut[] = {{"C:\\data\\sub", 0, 0, 3, "C:\\"}, {"C:\\data\\sub", 4, 0, 3, "C:\\"}};
    ExpectSharedCases(cut, WithCapacity(4));
}

}  // namespace
