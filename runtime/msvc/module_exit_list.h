// The exit list of a DLL of this flavour: what its static objects register
// runs when the DLL is unloaded. Registered with the process instead, it
// would run after the DLL's code is gone.
#ifndef VOZORA_RUNTIME_MODULE_EXIT_LIST_H
#define VOZORA_RUNTIME_MODULE_EXIT_LIST_H

#include <corecrt_startup.h>

namespace vozora_runtime {

// The module's own list, set up and run by its entry point.
_onexit_table_t& ModuleExitList();

}  // namespace vozora_runtime

#endif  // VOZORA_RUNTIME_MODULE_EXIT_LIST_H
