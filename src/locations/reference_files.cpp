// Reference files: fixed names in the installation's directories.
#include <cstring>

#include "src/common/path_join.h"
#include "src/common/path_limits.h"
#include "src/common/text.h"
#include "vozora.h"

namespace {

using DirectoryGetter = int (*)(char*);

// A path that would not fit the caller's 512 bytes is refused rather than cut.
int ReferencePath(DirectoryGetter directoryOf, const char* fileName, char* output) {
    if (output == nullptr) return 0;
    char directory[vozora::kSuitePathCapacity];
    std::memset(directory, 0, sizeof directory);
    // GetSystemDir succeeds on an empty setting, which then gives \Raroru, while GetDVADir and
    // GetProjectBaseDir fail on one and end here.
    if (directoryOf(directory) == 0) return 0;
    // For the 6 characters of Raroru, directory may hold up to 504: 504 + 1 + 6 is 511, which
    // leaves a byte for the terminator.
    return vozora::JoinPath(output, vozora::kSuitePathCapacity, directory, "\\", fileName) ? 1 : 0;
}

}  // namespace

int CekAppFiles::GetRaroruFile(char* buffer) { return ReferencePath(&GetSystemDir, "Raroru", buffer); }

int CekAppFiles::GetStdRefFile(char* buffer) { return ReferencePath(&GetDVADir, "TRS_STDF", buffer); }

int CekAppFiles::GetRazizAddressFile(char* buffer) { return ReferencePath(&GetSystemDir, "ADDRESS", buffer); }

int CekAppFiles::GetEKSRefFile(char* buffer) { return ReferencePath(&GetProjectBaseDir, "INVEST.FIL", buffer); }

int CekAppFiles::GetOperateRefFile(char* buffer) { return ReferencePath(&GetSystemDir, "OPERATE", buffer); }

int CekAppFiles::GetDrawingRefFile(EK_DWG_TYPE kind, char* buffer) {
    // Every kind other than EK_DWG_PID gets the PFDREF name.
    return ReferencePath(&GetSystemDir, kind == EK_DWG_PID ? "PNIDFREF" : "PFDREF", buffer);
}

int CekAppFiles::GetPFDPIDCrossMapFile(char* buffer) { return ReferencePath(&GetSystemDir, "PFDPIDMAP", buffer); }

int CekAppFiles::GetStdTextFile(char* buffer) {
    if (buffer == nullptr) return 0;
    // No directory is joined here: the caller gets the bare name, 8 bytes with its terminator.
    std::strcpy(buffer, "STD.STD");
    return 1;
}

constexpr char kCustomFileName[] = "X.SPC";

// VUROZO's custom file lies in the project base directory; every other
// application is given that directory itself.
int CekAppFiles::GetCustomXFile(const char* appName, char* buffer) {
    if (buffer == nullptr) return 0;
    char directory[vozora::kSuitePathCapacity];
    std::memset(directory, 0, sizeof directory);
    // The result can be ignored: a failed call leaves the zero-filled directory empty, which the
    // next test catches.
    GetProjectBaseDir(directory);
    // The null test must come before CompareNoCase reads appName. An empty directory ends here as
    // well, so the caller gets an empty text and still 1.
    if (directory[0] == '\0' || appName == nullptr || vozora::CompareNoCase(appName, "VUROZO") != 0) {
        std::strcpy(buffer, directory);
        return 1;
    }
    return vozora::JoinPath(buffer, vozora::kSuitePathCapacity, directory, "\\", kCustomFileName) ? 1 : 0;
}
