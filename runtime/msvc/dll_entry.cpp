// The entry point of a DLL of this flavour: C++ initialisers on loading, the
// module's own exit list on unloading, and the module's DllMain between.
#include <windows.h>

#include "initialisers.h"
#include "module_exit_list.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

extern "C" BOOL WINAPI _DllMainCRTStartup(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        if (_initialize_onexit_table(&vozora_runtime::ModuleExitList()) != 0) return FALSE;
        vozora_runtime::RunInitialisers();
    }
    const BOOL result = DllMain(instance, reason, reserved);
    if (reason == DLL_PROCESS_DETACH) _execute_onexit_table(&vozora_runtime::ModuleExitList());
    return result;
}
