/*
 * Judges path texts character by character, without asking the file system.
 */
#include "src/files/root_texts.h"

#include <cstring>

#include "src/common/text.h"

namespace vozora {

namespace {

bool IsDrivePath(const char* path) {
    const char letter = UpperAscii(path[0]);
    return letter >= 'A' && letter <= 'Z' && path[1] == ':' && (path[2] == '\0' || path[2] == '\\');
}

bool EndsName(char c) { return c == '\0' || c == '\\'; }

}  // namespace

std::size_t SharedFolderLength(const char* a, const char* b) {
    if (!IsDrivePath(a) || !IsDrivePath(b) || UpperAscii(a[0]) != UpperAscii(b[0])) return 0;
    std::size_t shared = 2;
    for (std::size_t at = 2;; ++at) {
        // A folder counts only where both names end: C:\ab\c and C:\ab\d share 5 characters, while
        // C:\abc and C:\abd share just the drive's 2.
        if (EndsName(a[at]) && EndsName(b[at])) shared = at;
        if (a[at] == '\0' || UpperAscii(a[at]) != UpperAscii(b[at])) return shared;
    }
}

bool IsPlainName(const char* name, std::size_t length) {
    if (length == 0 || name[length - 1] == '.' || name[length - 1] == ' ') return false;
    for (std::size_t at = 0; at < length; ++at) {
        const char c = name[at];
        // Bytes above 127 fail one of the two range tests, whether char is signed or not.
        if (c < ' ' || c > '~' || std::strchr("~:*?\"<>|/\\", c) != nullptr) return false;
    }
    return true;
}

}  // namespace vozora
