// The DllMain of a DLL that defines none: loading succeeds. Taken from the
// library only when the module lacks its own.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
