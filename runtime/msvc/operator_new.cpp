// Allocation from the C runtime's heap, shared with the host program. A
// failure asks the runtime's new handler and, when it gives up, throws
// std::bad_alloc, which callers built with the Microsoft toolchain catch.
#include <cstdlib>
#include <new>

extern "C" _ACRTIMP int __cdecl _callnewh(std::size_t size);

void* __cdecl operator new(std::size_t size) {
    for (;;) {
        // A zero-byte request still gives a distinct block.
        if (void* block = std::malloc(size != 0 ? size : 1)) return block;
        if (_callnewh(size) == 0) throw std::bad_alloc();
    }
}

void* __cdecl operator new[](std::size_t size) { return operator new(size); }

void __cdecl operator delete(void* block) noexcept { std::free(block); }

void __cdecl operator delete[](void* block) noexcept { std::free(block); }
