// The virtual table of type_info, which every run-time type descriptor that
// the compiler emits (for a thrown type, among others) points to. Its one
// entry is the deleting destructor; descriptors live in static storage and
// are never destroyed, so it only hands the object back.
namespace {

void* __cdecl DeletingDestructor(void* self, unsigned int) { return self; }

}  // namespace

using VirtualFunction = void*(__cdecl*)(void*, unsigned int);
extern "C" const VirtualFunction typeInfoTable[] __asm__("??_7type_info@@6B@") = {&DeletingDestructor};
