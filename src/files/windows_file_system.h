// The tree copy's file system on Windows: each question asked of the system
// through the ANSI file functions, listings through the wide ones so that a
// name the code page cannot hold is told apart.
#ifndef VOZORA_FILES_WINDOWS_FILE_SYSTEM_H
#define VOZORA_FILES_WINDOWS_FILE_SYSTEM_H

#include "src/files/file_system.h"

namespace vozora {

class WindowsFileSystem final : public FileSystem {
public:
    bool CurrentDirectory(char* buffer, std::size_t capacity) override;
    bool CompletePath(const char* path, char* completed, std::size_t capacity) override;
    FolderKind KindOf(const char* path) override;
    OpenAnswer FinalPath(const char* path, char* final, std::size_t capacity, unsigned long& error) override;
    OpenAnswer VolumePath(const char* path, std::uint32_t& serial, char* relative, std::size_t capacity) override;
    bool List(const char* folder, ListingVisitor& visitor) override;
    bool CopyOneFile(const char* from, const char* to, bool failIfExists) override;
    bool MakeFolders(const char* folder) override;
};

}  // namespace vozora

#endif  // VOZORA_FILES_WINDOWS_FILE_SYSTEM_H
