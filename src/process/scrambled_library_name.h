// The process-status library's file name, kept only in scrambled form so
// that the clear name is nowhere in the binary. Under this seed, the C
// runtime's rand() turns the stored bytes back into the name.
#ifndef VOZORA_PROCESS_SCRAMBLED_LIBRARY_NAME_H
#define VOZORA_PROCESS_SCRAMBLED_LIBRARY_NAME_H

namespace vozora {

constexpr unsigned int kLibraryNameSeed = 0x2E4B9D17u;
// Nine stored bytes (plus the terminator), all below 'a', so toupper()
// leaves them as they are.
constexpr char kScrambledLibraryName[] = "RV5\"A$!-8";
static_assert(sizeof kScrambledLibraryName == 10, "nine stored bytes");

}  // namespace vozora

#endif  // VOZORA_PROCESS_SCRAMBLED_LIBRARY_NAME_H
