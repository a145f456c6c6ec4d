#include "src/files/location_text.h"

#include <cstring>

#include "src/common/text.h"

namespace vozora {

namespace {

// The length bytes at a and b are the same text with A to Z folded; the
// second byte of a two-byte character is compared as it is.
bool SameFolded(const char* a, const char* b, std::size_t length, const LeadBytes& lead) {
    for (std::size_t at = 0; at < length; ++at) {
        if (UpperAscii(a[at]) != UpperAscii(b[at])) return false;
        // Equal lead bytes: the next bytes must be equal too.
        if (lead.IsLead(a[at]) && at + 1 < length) {
            ++at;
            if (a[at] != b[at]) return false;
        }
    }
    return true;
}

bool SameName(const PathNames& a, const PathNames& b, const LeadBytes& lead) {
    return a.length() == b.length() && SameFolded(a.name(), b.name(), a.length(), lead);
}

bool IsDriveName(const PathNames& names) {
    const char letter = UpperAscii(names.name()[0]);
    return names.length() == 2 && letter >= 'A' && letter <= 'Z' && names.name()[1] == ':';
}

// How many names a root of path's form has: 1 for a drive ("C:"), 4 for a
// share ("\\server\share"), 1 for anything else, which has no root to keep.
std::size_t RootNames(const char* path) { return path[0] == '\\' && path[1] == '\\' ? 4 : 1; }

}  // namespace

PathNames::PathNames(const char* path, std::size_t after, const LeadBytes& lead)
    : path_(path),
      lead_(lead),
      next_(after == 0            ? 0
            : path[after] == '\\' ? after + 1
                                  : kNone) {}

bool PathNames::Next() {
    if (next_ == kNone) return false;
    begin_ = next_;
    end_ = begin_;
    while (path_[end_] != '\0' && path_[end_] != '\\') end_ += lead_.CharacterLength(path_ + end_);
    next_ = path_[end_] == '\\' ? end_ + 1 : kNone;
    return true;
}

std::size_t SharedFolderLength(const char* a, const char* b, const LeadBytes& lead) {
    PathNames left(a, 0, lead);
    PathNames right(b, 0, lead);
    if (!left.Next() || !right.Next() || !IsDriveName(left) || !IsDriveName(right) || !SameName(left, right, lead))
        return 0;
    std::size_t shared = left.end();
    while (left.Next() && right.Next() && SameName(left, right, lead)) shared = left.end();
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

bool PathWithin(const char* inner, const char* outer, const LeadBytes& lead) {
    PathNames in(inner, 0, lead);
    PathNames out(outer, 0, lead);
    while (out.Next()) {
        if (!in.Next() || !SameName(in, out, lead)) return false;
    }
    return true;
}

bool PathWithin(const char* inner, const char* outer) { return PathWithin(inner, outer, AnsiLeadBytes()); }

bool SamePath(const char* a, const char* b, const LeadBytes& lead) {
    const std::size_t length = std::strlen(a);
    return std::strlen(b) == length && SameFolded(a, b, length, lead);
}

bool SamePath(const char* a, const char* b) { return SamePath(a, b, AnsiLeadBytes()); }

const char* LastName(const char* location, const LeadBytes& lead) {
    PathNames names(location, 0, lead);
    std::size_t count = 0;
    while (names.Next()) ++count;
    return count > RootNames(location) ? names.name() : "";
}

bool CutLastName(char* path, std::size_t& tail, const LeadBytes& lead) {
    PathNames names(path, 0, lead);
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

void DropTrailingSeparator(char* path, const LeadBytes& lead) {
    if (EndsWithCharacter(path, '\\', lead)) path[std::strlen(path) - 1] = '\0';
}

}  // namespace vozora
