#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/guarded_buffers.h"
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

TEST(StringDuplicate, ReadsNothingPastTheTerminator) {
    for (const std::string& text : {std::string(""), std::string("a"), std::string(4096, 'x')}) {
        // The terminator is the last byte that can be read.
        const vozora_test::FencedBytes fenced(text + '\0');
        char* copy = CekStringLib::Duplicate(fenced.get());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(std::string(copy), text);
        CekStringLib::Free(copy);
    }
}

TEST(StringDuplicate, NullGivesNullAndFreeIgnoresNull) {
    EXPECT_EQ(CekStringLib::Duplicate(nullptr), nullptr);
    CekStringLib::Free(nullptr);
    CekBlobLib::Free(nullptr);
}

TEST(BlobDuplicate, CopiesExactlyTheGivenBytes) {
    unsigned char block[] = {0x00, 0xFF, 0x00, 0x7F, 0x80};
    void* copy = CekBlobLib::Duplicate(block, sizeof block);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, static_cast<void*>(block));
    EXPECT_EQ(std::memcmp(copy, block, sizeof block), 0);
    CekBlobLib::Free(copy);

    // The block's last byte is the last that can be read.
    const vozora_test::FencedBytes fenced(std::string(reinterpret_cast<char*>(block), sizeof block));
    void* fencedCopy = CekBlobLib::Duplicate(const_cast<char*>(fenced.get()), sizeof block);
    ASSERT_NE(fencedCopy, nullptr);
    EXPECT_EQ(std::memcmp(fencedCopy, block, sizeof block), 0);
    CekBlobLib::Free(fencedCopy);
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
