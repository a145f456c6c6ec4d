// The pure text of folder locations: completed paths and final paths in
// their drive ("C:\a") or share ("\\server\share\a") form, the backslash the
// only separator, A to Z equal to a to z. Text is read by the characters of
// the code page whose two-byte characters lead says, the process's ANSI one
// unless given: a second byte is never a separator, nor folded. Free of
// <windows.h>.
#ifndef VOZORA_FILES_LOCATION_TEXT_H
#define VOZORA_FILES_LOCATION_TEXT_H

#include <cstddef>

#include "src/common/lead_bytes.h"

namespace vozora {

// The names of a path one at a time, as its backslashes part them: "C:\a"
// gives "C:" and "a", "\\s\x" gives "", "", "s" and "x", "" gives "".
class PathNames {
public:
    // Starts after the first `after` characters of path, which are 0 or end
    // a name (a backslash or the terminator follows them).
    PathNames(const char* path, std::size_t after, const LeadBytes& lead = AnsiLeadBytes());

    // Moves to the next name; false when the path has none left.
    bool Next();

    const char* name() const { return path_ + begin_; }
    std::size_t length() const { return end_ - begin_; }
    // Where the current name begins and ends in the path.
    std::size_t begin() const { return begin_; }
    std::size_t end() const { return end_; }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    const char* path_;
    LeadBytes lead_;
    std::size_t next_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

// Length of the longest folder that both completed drive paths ("X:" or
// "X:\..." without a trailing backslash) begin with: 2 for the drive alone,
// 0 when they are on different drives or either is no drive path.
std::size_t SharedFolderLength(const char* a, const char* b, const LeadBytes& lead = AnsiLeadBytes());

// True when the length bytes at name can only name the entry whose listed
// name is the same with A to Z folded: printable ASCII, none of the marks
// of a short name ("~"), a stream (":") or a pattern, and no trailing dot
// or space, which the system drops.
bool IsPlainName(const char* name, std::size_t length);

// True when the location inner is outer or lies below it. Only A to Z equal
// a to z: where they exist, locations are spelled as the file system keeps
// the names, and a locale's wider folding could join two distinct folders.
bool PathWithin(const char* inner, const char* outer, const LeadBytes& lead);
bool PathWithin(const char* inner, const char* outer);

// True when a and b are the same location, letter case as for PathWithin.
bool SamePath(const char* a, const char* b, const LeadBytes& lead);
bool SamePath(const char* a, const char* b);

// The last name of a location; empty for a drive's or a share's root.
const char* LastName(const char* location, const LeadBytes& lead = AnsiLeadBytes());

// Takes the last name off a completed path, keeping a drive root's
// backslash ("C:\a" becomes "C:\"), and sets tail to the position of the
// backslash before that name, so that what was cut is the original's text
// from tail on; false, path untouched, for a root.
bool CutLastName(char* path, std::size_t& tail, const LeadBytes& lead = AnsiLeadBytes());

// The part of a final path that names it in the drive or share form,
// without the "\\?\" or "\\?\UNC\" the system puts before it; prefix is
// what goes before that part ("\\" for a share, else empty).
const char* WithoutVerbatimPrefix(const char* final, const char*& prefix);

// Drops one trailing backslash, as a location never ends in one ("C:\" is
// "C:").
void DropTrailingSeparator(char* path, const LeadBytes& lead = AnsiLeadBytes());

}  // namespace vozora

#endif  // VOZORA_FILES_LOCATION_TEXT_H
