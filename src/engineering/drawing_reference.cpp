// Reference drawings and component definitions, and one lookup in the object
// store bracketed by its open and close.
#include <cstring>

#include "src/common/path_join.h"
#include "src/common/path_limits.h"
#include "src/common/text.h"
#include "src/engineering/file_name_part.h"
#include "suite/divo32.h"
#include "suite/zavo32.h"
#include "vozora.h"

namespace {

constexpr char kDrawingObjectName[] = "Compdef";
constexpr char kComponentObjectName[] = "__$COMPONENT_PROPERTIES_";

// Texts copied into the 512-byte working buffers hold at most 511 characters.
bool FitsWorkingBuffer(const char* text) {
    return vozora::BoundedLength(text, vozora::kSuitePathCapacity - 1) < vozora::kSuitePathCapacity;
}

}  // namespace

// Only the two listed kinds have a reference drawing. The object name is written last, so a failed
// file lookup leaves it untouched; it needs 8 bytes.
int CekDrawingRef::GetRefInfo(EK_DWG_TYPE kind, char* refFile, char* objectName) {
    if (refFile == nullptr || objectName == nullptr) return 0;
    if (kind != EK_DWG_PFD && kind != EK_DWG_PID) return 0;
    // Fails only when the system directory is too long for the path to fit.
    if (CekAppFiles::GetDrawingRefFile(kind, refFile) == 0) return 0;
    std::strcpy(objectName, kDrawingObjectName);
    return 1;
}

// Resolves the drawing file and object name first, then looks up the key in that file. A refused
// argument returns 0 before the file is opened.
int CekDrawingRef::GetRefObject(EK_DWG_TYPE kind, const char* key, char* buffer) {
    char file[vozora::kSuitePathCapacity];
    char object[vozora::kSuitePathCapacity];
    char trimmedKey[vozora::kSuitePathCapacity];
    std::memset(file, 0, sizeof file);
    std::memset(object, 0, sizeof object);
    std::memset(trimmedKey, 0, sizeof trimmedKey);

    if (GetRefInfo(kind, file, object) == 0) return 0;
    if (key == nullptr || buffer == nullptr || !FitsWorkingBuffer(key)) return 0;
    // Blanks are trimmed from a local copy, so the caller's key stays as given.
    std::strcpy(trimmedKey, key);
    str_del_blanks_trailing(trimmedKey);

    _ek_ld_31(file);
    // The result is held so that the closing call runs whatever the lookup returned.
    const int result = _ek_ld_10(file, object, trimmedKey, buffer, "");
    _ek_ld_33(file);
    return result;
}

int CekDrawingRef::GetRefCompFile(const char* component, char* buffer) {
    if (component == nullptr || component[0] == '\0' || buffer == nullptr) return 0;
    if (!FitsWorkingBuffer(component)) return 0;
    const vozora::FileNamePart part = vozora::FindFileNamePart(component);
    if (part.length == 0) return 0;
    // The name and the directory are kept apart from the caller's texts, so
    // that the component may lie in the output buffer itself.
    char name[vozora::kSuitePathCapacity];
    std::memset(name, 0, sizeof name);
    std::memcpy(name, part.text, part.length);
    char directory[vozora::kSuitePathCapacity];
    std::memset(directory, 0, sizeof directory);
    if (CekAppFiles::GetCompdefDir(directory) == 0) return 0;
    return vozora::JoinPath(buffer, vozora::kSuitePathCapacity, directory, "\\", name) ? 1 : 0;
}

// The component is only checked for being present; the name written is the same for every one and
// takes 25 bytes.
int CekDrawingRef::GetRefCompObjectName(const char* component, char* buffer) {
    if (component == nullptr || component[0] == '\0' || buffer == nullptr) return 0;
    std::strcpy(buffer, kComponentObjectName);
    return 1;
}
