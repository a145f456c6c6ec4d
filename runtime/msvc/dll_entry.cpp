// The entry point of a DLL of this flavour: C++ initialisers on loading, the
// module's own exit list on unloading, and the module's DllMain between.
#include <windows.h>

#include "runtime/msvc/exit_list.h"
#include "runtime/msvc/initialisers.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

extern "C" BOOL WINAPI _DllMainCRTStartup(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        if (!vozora_runtime::StartModuleExitList()) return FALSE;
        vozora_runtime::RunInitialisers();
    }
    const BOOL result = DllMain(instance, reason, reserved);
    if (reason == DLL_PROCESS_DETACH) vozora_runtime::RunModuleExitList();
    return result;
}
