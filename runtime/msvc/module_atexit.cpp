// atexit inside a DLL of this flavour registers with the DLL's own exit list.
// No runtime header declares atexit here: the C runtime's own is imported.
#include "module_exit_list.h"

_onexit_table_t& vozora_runtime::ModuleExitList() {
    static _onexit_table_t list;
    return list;
}

// Registers function to run when this module is unloaded; 0 on success.
extern "C" int __cdecl atexit(_PVFV function) {
    return _register_onexit_function(&vozora_runtime::ModuleExitList(), reinterpret_cast<_onexit_t>(function));
}
