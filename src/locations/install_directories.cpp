// The installation's directories, read anew at every call.
#include <cstring>

#include "src/common/path_limits.h"
#include "suite/vezuvo.h"
#include "vozora.h"

namespace {

enum class EmptySetting { kIsValue, kFails };

// vezuvo leaves a zero-filled buffer empty when the setting has no value, and
// a value always fits with its terminator, so its result adds nothing.
int CopySetting(const char* name, EmptySetting empty, char* output) {
    if (output == nullptr) return 0;
    char working[vozora::kSuitePathCapacity];
    std::memset(working, 0, sizeof working);
    VEZUvoGetInstallDir(name, working, static_cast<int>(sizeof working));
    if (working[0] == '\0' && empty == EmptySetting::kFails) return 0;
    std::strcpy(output, working);
    return 1;
}

}  // namespace

int CekAppFiles::GetSystemDir(char* buffer) { return CopySetting("SystemCacheDir", EmptySetting::kIsValue, buffer); }

int CekAppFiles::GetDVADir(char* buffer) { return CopySetting("SourceDir", EmptySetting::kFails, buffer); }

int CekAppFiles::GetTemplatesDir(char* buffer) { return CopySetting("TemplatesDir", EmptySetting::kIsValue, buffer); }

int CekAppFiles::GetProjectBaseDir(char* buffer) { return CopySetting("WorkingDir", EmptySetting::kFails, buffer); }

int CekAppFiles::GetCompdefDir(char* buffer) { return CopySetting("ComponentsDir", EmptySetting::kFails, buffer); }
