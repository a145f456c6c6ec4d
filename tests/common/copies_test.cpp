/*
 * Checks that string and blob duplication yield separate storage with the same content, and how
 * both treat null and empty input. Each non-null copy goes back to the Free of the library that
 * made it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "vozora.h"

namespace {

TEST(StringDuplicate, MakesAnIndependentCopy) {
    char original[] = "C:\\suite\\file.txt";
    char* copy = CekStringLib::Duplicate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_STREQ(copy, original);
    // Changing the source after the copy shows that the two share no storage.
    original[0] = 'D';
    EXPECT_EQ(copy[0], 'C');
    CekStringLib::Free(copy);

    char* empty = CekStringLib::Duplicate("");
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    CekStringLib::Free(empty);
}

TEST(StringDuplicate, NullGivesNullAndFreeIgnoresNull) {
    EXPECT_EQ(CekStringLib::Duplicate(nullptr), nullptr);
    CekStringLib::Free(nullptr);
    CekBlobLib::Free(nullptr);
}

TEST(BlobDuplicate, CopiesExactlyTheGivenBytes) {
    // Zero bytes at the start and in the middle would cut the copy short if it stopped at a
    // terminator.
    unsigned char block[] = {0x00, 0xFF, 0x00, 0x7F, 0x80};
    void* copy = CekBlobLib::Duplicate(block, sizeof block);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, static_cast<void*>(block));
    EXPECT_EQ(std::memcmp(copy, block, sizeof block), 0);
    CekBlobLib::Free(copy);
}

TEST(BlobDuplicate, ZeroLengthGivesDistinctNonNullBlocks) {
    char byte = 'x';
    void* first = CekBlobLib::Duplicate(&byte, 0);
    void* second = CekBlobLib::Duplicate(&byte, 0);
    EXPECT_NE(first, nullptr);
    EXPECT_NE(second, nullptr);
    // Both blocks are still held here, so the allocator cannot have handed out one address twice.
    EXPECT_NE(first, second);
    CekBlobLib::Free(first);
    CekBlobLib::Free(second);
}

TEST(BlobDuplicate, NullBlockGivesNullWhateverTheLength) {
    for (unsigned long length : {0ul, 1ul, 4096ul, 0xFFFFFFFFul}) {
        EXPECT_EQ(CekBlobLib::Duplicate(nullptr, length), nullptr) << length;
    }
}

}  // namespace
