// The function-library classes hold no data; their assignments are exported
// members all the same, so they are defined here, out of line.
#include "vozora.h"

#define VOZORA_DEFAULT_ASSIGNMENTS(Class)            \
    Class& Class::operator=(const Class&) = default; \
    Class& Class::operator=(Class&&) = default;

VOZORA_DEFAULT_ASSIGNMENTS(CekStringLib)
VOZORA_DEFAULT_ASSIGNMENTS(CekBlobLib)
VOZORA_DEFAULT_ASSIGNMENTS(CekAppFiles)
VOZORA_DEFAULT_ASSIGNMENTS(CekAppSimUtils)
VOZORA_DEFAULT_ASSIGNMENTS(CekAppUtils)
VOZORA_DEFAULT_ASSIGNMENTS(CekFileLib)
VOZORA_DEFAULT_ASSIGNMENTS(CekDrawingRef)
VOZORA_DEFAULT_ASSIGNMENTS(CekListsLib)
