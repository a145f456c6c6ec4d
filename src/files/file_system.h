// The questions a tree copy asks the file system, and the two things it
// does there, as one interface: the Windows implementation asks the system
// (windows_file_system.h), a test answers as Windows documents. Free of
// <windows.h>.
#ifndef VOZORA_FILES_FILE_SYSTEM_H
#define VOZORA_FILES_FILE_SYSTEM_H

#include <cstddef>
#include <cstdint>

namespace vozora {

// What lies at a path.
enum class FolderKind { kMissing, kPlain, kReparsePoint, kUnknown };

// What the system says when a folder is opened to be named.
enum class OpenAnswer {
    // Opened, and named as asked.
    kNamed,
    // Nothing lies there.
    kMissing,
    // Something lies there, but it cannot be opened.
    kUnopened,
    // Opened, but the system cannot name it that way (or the name does not
    // fit); error says why.
    kUnnamed,
};

// One entry of a folder's listing.
struct ListedEntry {
    // As the ANSI code page spells it.
    const char* name;
    bool isFolder;
    bool isReparsePoint;
    // False when a path through that spelling would not reach the entry:
    // the code page lacks a character of its name and the system put a
    // look-alike or "?" there, or it ends in a dot or blank, which the
    // system drops from a name in a path.
    bool nameHeld;
};

// Takes a listing's entries one at a time.
class ListingVisitor {
public:
    // False stops the listing.
    virtual bool Visit(const ListedEntry& entry) = 0;

protected:
    ~ListingVisitor() = default;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The process's current directory; false when it cannot be read into
    // capacity bytes.
    virtual bool CurrentDirectory(char* buffer, std::size_t capacity) = 0;

    // Path completed as the system completes it (current directory, drive,
    // "." and "..", a last name's trailing dots and blanks); false when it
    // fails or does not fit capacity bytes.
    virtual bool CompletePath(const char* path, char* completed, std::size_t capacity) = 0;

    // What lies at path; kUnknown when the system refuses its attributes.
    virtual FolderKind KindOf(const char* path) = 0;

    // The final path of what path names ("C:\a", "\\?\UNC\server\share\a"
    // or "\\?\C:\a", as the system gives it), written only when it fits
    // capacity bytes.
    virtual OpenAnswer FinalPath(const char* path, char* final, std::size_t capacity, unsigned long& error) = 0;

    // The volume that what path names lies on, by its serial number, and
    // its path from that volume's root ("\a\b"), written only when it fits
    // capacity bytes.
    virtual OpenAnswer VolumePath(const char* path, std::uint32_t& serial, char* relative, std::size_t capacity) = 0;

    // Lists the folder whose entries are folder\name, in the system's
    // order, "." and ".." among them; false when it cannot be listed.
    virtual bool List(const char* folder, ListingVisitor& visitor) = 0;

    // Copies the file from to to, sparing an existing one when
    // failIfExists; false when it is not copied.
    virtual bool CopyOneFile(const char* from, const char* to, bool failIfExists) = 0;

    // Makes folder and every missing folder above it; true when it stands.
    virtual bool MakeFolders(const char* folder) = 0;
};

}  // namespace vozora

#endif  // VOZORA_FILES_FILE_SYSTEM_H
