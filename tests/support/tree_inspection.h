// What the tree-copy tests look at: a folder's content, the order in which
// the system lists a folder, and the process's current directory.
#ifndef VOZORA_TESTS_SUPPORT_TREE_INSPECTION_H
#define VOZORA_TESTS_SUPPORT_TREE_INSPECTION_H

#include <string>
#include <vector>

namespace vozora_test {

// Every file and folder below root, relative to it, folders ending in "\",
// sorted; empty when root does not exist. A link to a folder is listed as a
// folder and not entered.
std::vector<std::string> TreeBelow(const std::string& root);

// The bare names of folder's entries (no "." or "..") in the order the
// listing delivers them, which is the order a walk meets them.
std::vector<std::string> ListingOrder(const std::string& folder);

// root followed by "\." segments to a length of `length` or one less; the
// path names root all the same.
std::string PaddedPath(const std::string& root, std::size_t length);

// Makes folder the current directory and restores the previous one at the
// end, so tests that move it leave the process as they found it.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::string& folder);
    ~CurrentDirectory();
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::string previous_;
};

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_TREE_INSPECTION_H
