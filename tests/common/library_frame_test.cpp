#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/windows_support.h"
#include "tests/support/library_module.h"
#include "vozora.h"

namespace {

TEST(LibraryFrame, EnumerationHoldsEveryIntValue) {
    static_assert(sizeof(EK_DWG_TYPE) == sizeof(int), "drawing kind is passed as a 32-bit int");
    static_assert(EK_DWG_PFD == 1 && EK_DWG_PID == 2, "fixed values");
    static_assert(sizeof(unsigned long) == 4, "unsigned long is 32 bits on this target");
    // -1 is no named kind, yet it must survive the round trip through the enumeration unchanged.
    const EK_DWG_TYPE odd = static_cast<EK_DWG_TYPE>(-1);
    EXPECT_EQ(static_cast<int>(odd), -1);
}

TEST(LibraryFrame, LoadsAndUnloadsWhileThreadsComeAndGo) {
    vozora::ScopedLibrary library(::LoadLibraryA(vozora_test::kLibraryDll));
    ASSERT_TRUE(library);
    // The functions this program imported live in the module just loaded.
    HMODULE owner = nullptr;
    ASSERT_TRUE(
        ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                             reinterpret_cast<LPCSTR>(&CekStringLib::Duplicate), &owner));
    EXPECT_EQ(owner, library.get());
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) threads.emplace_back([] { EXPECT_EQ(CekStringLib::GetTokenCount("a,b", ','), 2); });
    for (std::thread& t : threads) t.join();
    vozora::ScopedLibrary second(::LoadLibraryA(vozora_test::kLibraryDll));
    EXPECT_EQ(second.get(), library.get());
}

}  // namespace
