// The C runtime that vozora.dll runs on. The library shares its caller's
// locale, random generator and heap; a test sets and compares the state of
// that runtime: msvcrt for the MinGW flavour, the Universal CRT for the
// Microsoft-ABI one, whichever runtime the test program itself uses.
#ifndef VOZORA_TESTS_LIBRARY_RUNTIME_H
#define VOZORA_TESTS_LIBRARY_RUNTIME_H

namespace vozora_test {

// The address of the named function in the C runtime DLL that vozora.dll
// imports; throws std::runtime_error when there is none.
void* LibraryRuntimeFunction(const char* name);

// srand and rand of that runtime.
void LibrarySrand(unsigned int seed);
int LibraryRand();

}  // namespace vozora_test

#endif  // VOZORA_TESTS_LIBRARY_RUNTIME_H
