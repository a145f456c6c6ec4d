// The entry point of a console program of this flavour: the runtime's
// arguments and environment, C++ initialisers, then main; its result is the
// exit status, after the runtime has run the exit list.
#include <corecrt_startup.h>
#include <stdlib.h>

#include "runtime/msvc/initialisers.h"

int main(int argc, char** argv);

extern "C" int mainCRTStartup() {
    _set_app_type(_crt_console_app);
    _configure_narrow_argv(_crt_argv_unexpanded_arguments);
    _initialize_narrow_environment();
    vozora_runtime::RunInitialisers();
    exit(main(*__p___argc(), *__p___argv()));
}
