// A program's static destructors and atexit functions run when the runtime
// ends the process.
#include <corecrt_startup.h>

// Registers function to run at exit; 0 on success.
extern "C" int __cdecl atexit(_PVFV function) { return _crt_atexit(function); }
