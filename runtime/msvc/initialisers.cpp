// The compiler leaves a pointer to each translation unit's initialiser in
// .CRT$XCU; the linker sorts the .CRT$XC* sections by name, so the two
// markers below bracket them.
#include "runtime/msvc/initialisers.h"

#include <corecrt_startup.h>

extern "C" _ACRTIMP void __cdecl _initterm(_PVFV* first, _PVFV* last);

#pragma section(".CRT$XCA", long, read)
#pragma section(".CRT$XCZ", long, read)
__declspec(allocate(".CRT$XCA")) static _PVFV firstInitialiser[] = {nullptr};
__declspec(allocate(".CRT$XCZ")) static _PVFV lastInitialiser[] = {nullptr};

void vozora_runtime::RunInitialisers() { _initterm(firstInitialiser, lastInitialiser); }
