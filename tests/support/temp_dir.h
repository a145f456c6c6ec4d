// A fresh folder below the Wine prefix's temp directory, removed with all
// its contents when the test ends.
#ifndef VOZORA_TESTS_SUPPORT_TEMP_DIR_H
#define VOZORA_TESTS_SUPPORT_TEMP_DIR_H

#include <string>

#include "platform/windows_support.h"

namespace vozora_test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder's path, without a trailing backslash.
    const std::string& path() const { return path_; }
    // path() + "\" + relative.
    std::string operator/(const std::string& relative) const { return path_ + "\\" + relative; }

    // Writes a file (creating its parent folders) with the given bytes.
    void WriteFile(const std::string& relative, const std::string& bytes) const;
    // Creates a folder chain below path().
    void MakeDirs(const std::string& relative) const;

private:
    std::string path_;
};

// The whole content of a file, or a text starting with "<missing" when it cannot be read.
std::string ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);
bool DirExists(const std::string& path);
// Removes a folder tree; read-only files included, links but not what they
// lead to.
void RemoveTree(const std::string& path);

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_TEMP_DIR_H
