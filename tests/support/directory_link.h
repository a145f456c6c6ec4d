// Symbolic links to folders for the tests, made and removed on the host side
// of Wine's drive: Wine's CreateSymbolicLinkA reports success and makes
// nothing, and its RemoveDirectoryA on such a link removes the link's target
// when that is empty. Also the host side's own name of a path, through the
// drive that maps the host's root.
#ifndef VOZORA_TESTS_SUPPORT_DIRECTORY_LINK_H
#define VOZORA_TESTS_SUPPORT_DIRECTORY_LINK_H

#include <string>

namespace vozora_test {

// Makes link a symbolic link to the folder target; throws when the link is
// not there afterwards.
void MakeDirectoryLink(const std::string& link, const std::string& target);

// Removes the link itself, never what it leads to; false when it could not.
bool RemoveDirectoryLink(const std::string& link);

// A path of C: named through Z:, where Wine maps the host's root, and the
// prefix's folder that C: stands for; throws for other paths.
std::string HostDriveAlias(const std::string& path);

// A drive letter that Wine maps to a folder for as long as it lives, as
// Wine maps each of its drives: by a link in the prefix's dosdevices, so
// that the folder is also a plain folder of the drive that holds it. Wine
// names a path by the first drive in letter order whose root holds it, so
// the letter is taken before C:, and what lies below the folder is named by
// it.
class MappedDrive {
public:
    // Maps A: or B:, whichever is free, to the folder target and returns once
    // the system names the folder by that drive; throws when neither letter
    // is free or the system does not within 30 s.
    explicit MappedDrive(const std::string& target);
    // Unmaps the drive and returns once the system no longer names the
    // folder by it (bounded at 30 s): the drive would otherwise stay known
    // to the program by the folder's identity, which a later folder may reuse.
    ~MappedDrive();
    MappedDrive(const MappedDrive&) = delete;
    MappedDrive& operator=(const MappedDrive&) = delete;

    // The drive's root, "A:" or "B:".
    const std::string& root() const { return root_; }

private:
    std::string target_;
    std::string root_;
    std::string hostLink_;
};

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_DIRECTORY_LINK_H
