// The C++ initialisers of the module being started, run by its entry point.
#ifndef VOZORA_RUNTIME_INITIALISERS_H
#define VOZORA_RUNTIME_INITIALISERS_H

namespace vozora_runtime {

// Runs the constructors of this module's static objects in link order.
void RunInitialisers();

}  // namespace vozora_runtime

#endif  // VOZORA_RUNTIME_INITIALISERS_H
