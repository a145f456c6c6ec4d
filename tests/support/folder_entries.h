// Visiting the entries of one folder, for the tests' and benchmarks' own
// file checks.
#ifndef VOZORA_TESTS_SUPPORT_FOLDER_ENTRIES_H
#define VOZORA_TESTS_SUPPORT_FOLDER_ENTRIES_H

#include <string>

#include "platform/windows_support.h"

namespace vozora_test {

// Calls visit(path, entry) for every entry of folder but "." and "..".
template <typename Visit>
void ForEachEntry(const std::string& folder, Visit visit) {
    WIN32_FIND_DATAA entry;
    vozora::ScopedFindHandle listing(::FindFirstFileA((folder + "\\*").c_str(), &entry));
    if (!listing) return;
    do {
        const std::string name = entry.cFileName;
        if (name != "." && name != "..") visit(folder + "\\" + name, entry);
    } while (::FindNextFileA(listing.get(), &entry));
}

inline bool IsFolderEntry(const WIN32_FIND_DATAA& entry) {
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A link (to a folder, under Wine): listed as a folder, but what it leads
// to is elsewhere.
inline bool IsLinkEntry(const WIN32_FIND_DATAA& entry) {
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_FOLDER_ENTRIES_H
