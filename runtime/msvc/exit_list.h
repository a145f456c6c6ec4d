// Where the atexit functions of a module of this flavour go. A program's go
// to the C runtime, which runs them when the process ends; a DLL's go to a
// list of its own, which its entry point runs when the DLL is unloaded:
// registered with the process, they would run after the DLL's code is gone.
#ifndef VOZORA_RUNTIME_EXIT_LIST_H
#define VOZORA_RUNTIME_EXIT_LIST_H

namespace vozora_runtime {

// Gives this module an exit list of its own (a DLL, when it is loaded); false when it cannot.
bool StartModuleExitList();

// Runs the module's own exit list, latest registration first.
void RunModuleExitList();

}  // namespace vozora_runtime

#endif  // VOZORA_RUNTIME_EXIT_LIST_H
