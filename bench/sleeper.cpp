// The program the discovery benchmark runs 50 instances of: it only waits,
// for at most the milliseconds given (two minutes without an argument), so
// no instance outlives a benchmark that was stopped.
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::Sleep(argc > 1 ? static_cast<DWORD>(std::atol(argv[1])) : 120000);
    return 0;
}
