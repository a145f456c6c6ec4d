#include "platform/windows_support.h"

// Nothing to set up: the library keeps no state, so thread notifications
// are switched off and loading always succeeds.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) ::DisableThreadLibraryCalls(instance);
    return TRUE;
}
