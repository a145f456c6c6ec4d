// No runtime header is included for atexit here: the C runtime's own
// declaration is of an imported function.
#include "runtime/msvc/exit_list.h"

#include <corecrt_startup.h>

namespace {

_onexit_table_t moduleExitList;
bool moduleHasOwnList = false;

}  // namespace

bool vozora_runtime::StartModuleExitList() {
    moduleHasOwnList = _initialize_onexit_table(&moduleExitList) == 0;
    return moduleHasOwnList;
}

void vozora_runtime::RunModuleExitList() { _execute_onexit_table(&moduleExitList); }

// Registers function to run at the module's end; 0 on success.
extern "C" int __cdecl atexit(_PVFV function) {
    if (!moduleHasOwnList) return _crt_atexit(function);
    return _register_onexit_function(&moduleExitList, reinterpret_cast<_onexit_t>(function));
}
