#include "src/files/location_text.h"

#include <cstring>

#include "src/common/text.h"

namespace vozora {

namespace {

bool SameName(const PathNames& a, const PathNames& b) {
    if (a.length() != b.length()) return false;
    for (std::size_t at = 0; at < a.length(); ++at) {
        if (UpperAscii(a.name()[at]) != UpperAscii(b.name()[at])) return false;
    }
    return true;
}

bool IsDriveName(const PathNames& names) {
    const char letter = UpperAscii(names.name()[0]);
    return names.length() == 2 && letter >= 'A' && letter <= 'Z' && names.name()[1] == ':';
}

// How many names a root of path's form has: 1 for a drive ("C:"), 4 for a
// share ("\\server\share"), 1 for anything else, which has no root to keep.
std::size_t RootNames(const char* path) { return path[0] == '\\' && path[1] == '\\' ? 4 : 1; }

}  // namespace

PathNames::PathNames(const char* path, std::size_t after)
    : path_(path),
      next_(after == 0            ? 0
            : path[after] == '\\' ? after + 1
                                  : kNone) {}

bool PathNames::Next() {
    if (next_ == kNone) return false;
    begin_ = next_;
    end_ = begin_;
    while (path_[end_] != '\0' && path_[end_] != '\\') ++end_;
    next_ = path_[end_] == '\\' ? end_ + 1 : kNone;
    return true;
}

std::size_t SharedFolderLength(const char* a, const char* b) {
    PathNames left(a, 0);
    PathNames right(b, 0);
    if (!left.Next() || !right.Next() || !IsDriveName(left) || !IsDriveName(right) || !SameName(left, right)) return 0;
    std::size_t shared = left.end();
    while (left.Next() && right.Next() && SameName(left, right)) shared = left.end();
    return shared;
}

bool IsPlainName(const char* name, std::size_t length) {
    if (length == 0 || name[length - 1] == '.' || name[length - 1] == ' ') return false;
    for (std::size_t at = 0; at < length; ++at) {
        const char c = name[at];
        if (c < ' ' || c > '~' || std::strchr("~:*?\"<>|/\\", c) != nullptr) return false;
    }
    return true;
}

bool PathWithin(const char* inner, const char* outer) {
    PathNames in(inner, 0);
    PathNames out(outer, 0);
    while (out.Next()) {
        if (!in.Next() || !SameName(in, out)) return false;
    }
    return true;
}

bool SamePath(const char* a, const char* b) { return CompareAsciiNoCase(a, b) == 0; }

const char* LastName(const char* location) {
    PathNames names(location, 0);
    std::size_t count = 0;
    while (names.Next()) ++count;
    return count > RootNames(location) ? names.name() : "";
}

bool CutLastName(char* path, std::size_t& tail) {
    PathNames names(path, 0);
    std::size_t count = 0;
    while (names.Next()) ++count;
    if (count <= RootNames(path) || names.length() == 0) return false;
    tail = names.begin() - 1;
    const bool driveRoot = count == 2 && tail == 2 && path[1] == ':';
    path[driveRoot ? tail + 1 : tail] = '\0';
    return true;
}

const char* WithoutVerbatimPrefix(const char* final, const char*& prefix) {
    prefix = "";
    if (std::strncmp(final, "\\\\?\\UNC\\", 8) == 0) {
        prefix = "\\\\";
        return final + 8;
    }
    return std::strncmp(final, "\\\\?\\", 4) == 0 ? final + 4 : final;
}

void DropTrailingSeparator(char* path) {
    const std::size_t length = std::strlen(path);
    if (length > 0 && path[length - 1] == '\\') path[length - 1] = '\0';
}

}  // namespace vozora
