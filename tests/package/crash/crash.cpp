// Hands the library an address that no text can have: the library reads it
// as the caller's text and faults there, inside its own code.
#include <cstdio>

#include "vozora.h"

int main() {
    // The first page of the address space is never mapped; null itself the
    // library refuses.
    const char* unmapped = reinterpret_cast<const char*>(0x10);
    std::printf("counting the tokens of an unmapped text\n");
    std::fflush(stdout);
    return CekStringLib::GetTokenCount(unmapped, ';');
}
