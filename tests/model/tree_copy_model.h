// An independent model of the tree copies, written from their rules: what
// CopyTreeEx and CopyTree must return and leave on disk for a given
// workspace, listing order, call and set of faults. Free of <windows.h>.
#ifndef VOZORA_TESTS_MODEL_TREE_COPY_MODEL_H
#define VOZORA_TESTS_MODEL_TREE_COPY_MODEL_H

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vozora_test {

// The path upper-cased, as the file system compares names (names are ASCII).
std::string Fold(const std::string& path);

// True when path is folder or lies below it, letter case aside; never for
// an empty folder.
bool IsBelow(const std::string& path, const std::string& folder);

// One file or folder, by its path below the workspace as the system spells it.
struct Node {
    Node() = default;
    Node(std::string path_, bool folder_, std::string content_, bool link_ = false, std::string target_ = "")
        : path(std::move(path_)),
          folder(folder_),
          content(std::move(content_)),
          link(link_),
          target(std::move(target_)) {}

    std::string path;
    bool folder = false;
    std::string content;
    // A link to the folder at `target` (the workspace itself when empty),
    // listed as a folder.
    bool link = false;
    std::string target;
    bool operator==(const Node& other) const {
        return path == other.path && folder == other.folder && content == other.content && link == other.link &&
               Fold(target) == Fold(other.target);
    }
};

// A whole workspace, keyed by folded path.
using Tree = std::map<std::string, Node>;

// The bare names of each folder in the order its listing delivers them,
// keyed by the folder's folded path (the workspace's own is "").
using ListingOrders = std::map<std::string, std::vector<std::string>>;

struct Call {
    bool extended = true;  // CopyTreeEx, else CopyTree
    std::string source;    // workspace paths of the roots, undecorated
    std::string destination;
    std::optional<std::string> include;
    std::optional<std::string> exclude;
    bool recurse = false;
    bool failIfExists = false;
    bool stopOnError = false;
    std::set<std::string> held;  // folded paths of destination files held open without sharing
    // A source file that is removed once `signal`, listed before it in the
    // same folder, has been copied.
    std::string vanishing;
    std::string signal;
    // The length of the workspace's path and the backslash after it, and
    // those of the roots as passed (0 for the current directory): a path is
    // held to 259 characters as a whole.
    std::size_t workspaceLength = 0;
    std::size_t sourceArgumentLength = 0;
    std::size_t destinationArgumentLength = 0;
};

struct Outcome {
    int result = 0;
    Tree workspace;
};

// The one-scan wildcard match of a bare name against one pattern.
bool MatchesPattern(const std::string& name, const std::string& pattern);

// The tokens of a criteria list, empty ones included.
std::vector<std::string> ListTokens(const std::string& list);

// Whether the lists choose a file of that bare name.
bool Chosen(const std::optional<std::string>& include, const std::optional<std::string>& exclude,
            const std::string& name);

// The result and the workspace after the call.
Outcome Expect(const Tree& before, const ListingOrders& orders, const Call& call);

}  // namespace vozora_test

#endif  // VOZORA_TESTS_MODEL_TREE_COPY_MODEL_H
