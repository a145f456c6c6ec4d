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

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_DIRECTORY_LINK_H
