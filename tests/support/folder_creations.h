// The folder creations that the library asks the system for, routed through
// the test: each is recorded, and one folder's first can be refused.
#ifndef VOZORA_TESTS_SUPPORT_FOLDER_CREATIONS_H
#define VOZORA_TESTS_SUPPORT_FOLDER_CREATIONS_H

#include <string>
#include <vector>

#include "tests/support/module_imports.h"

namespace vozora_test {

// Routes the library's CreateDirectoryA for its lifetime, one at a time.
class RecordedFolderCreations {
public:
    // refused: a path whose first creation fails with ERROR_ACCESS_DENIED,
    // none when empty.
    explicit RecordedFolderCreations(std::string refused = "");
    ~RecordedFolderCreations();
    RecordedFolderCreations(const RecordedFolderCreations&) = delete;
    RecordedFolderCreations& operator=(const RecordedFolderCreations&) = delete;

    // False when the library imports no CreateDirectoryA to route.
    bool routed() const { return route_.original() != nullptr; }
    // The paths asked for, in order.
    const std::vector<std::string>& paths() const { return paths_; }

private:
    static BOOL WINAPI Create(LPCSTR path, LPSECURITY_ATTRIBUTES security);

    std::string refused_;
    bool refusedOnce_ = false;
    std::vector<std::string> paths_;
    ImportReplacement route_;
};

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_FOLDER_CREATIONS_H
