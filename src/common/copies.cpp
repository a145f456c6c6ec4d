// Copies that the caller owns, allocated as arrays of this library's heap so
// that only the matching Free can release them.
#include <cstring>

#include "vozora.h"

char* CekStringLib::Duplicate(const char* text) {
    if (text == nullptr) return nullptr;
    const std::size_t size = std::strlen(text) + 1;
    char* copy = new char[size];
    std::memcpy(copy, text, size);
    return copy;
}

void CekStringLib::Free(char* text) { delete[] text; }

void* CekBlobLib::Duplicate(void* block, unsigned long length) {
    if (block == nullptr) return nullptr;
    // new[] of zero bytes still gives a distinct block to release.
    unsigned char* copy = new unsigned char[length];
    if (length != 0) std::memcpy(copy, block, length);
    return copy;
}

void CekBlobLib::Free(void* block) { delete[] static_cast<unsigned char*>(block); }
