/*
 * Lists folders through ForEachEntry, either as a sorted recursive tree or as one level in listing
 * order. It also builds padded spellings of a path and switches the current directory for a scope.
 */
#include "tests/support/tree_inspection.h"

#include <algorithm>
#include <stdexcept>

#include "tests/support/folder_entries.h"

namespace vozora_test {

namespace {

void CollectTree(const std::string& folder, const std::string& prefix, std::vector<std::string>& out) {
    ForEachEntry(folder, [&](const std::string& path, const WIN32_FIND_DATAA& entry) {
        const std::string name = entry.cFileName;
        if (!IsFolderEntry(entry)) {
            out.push_back(prefix + name);
            return;
        }
        out.push_back(prefix + name + "\\");
        // Not following links also keeps one that points to a parent folder from causing endless
        // recursion.
        if (!IsLinkEntry(entry)) CollectTree(path, prefix + name + "\\", out);
    });
}

}  // namespace

std::vector<std::string> TreeBelow(const std::string& root) {
    std::vector<std::string> tree;
    CollectTree(root, "", tree);
    std::sort(tree.begin(), tree.end());
    return tree;
}

std::vector<std::string> ListingOrder(const std::string& folder) {
    std::vector<std::string> names;
    ForEachEntry(folder, [&](const std::string&, const WIN32_FIND_DATAA& entry) { names.push_back(entry.cFileName); });
    return names;
}

std::string PaddedPath(const std::string& root, std::size_t length) {
    // Segments add two characters: a root of 10 becomes 14 for length 15 and 16 for length 16. A
    // root already too long is returned unchanged.
    std::string path = root;
    while (path.size() + 2 <= length) path += "\\.";
    return path;
}

CurrentDirectory::CurrentDirectory(const std::string& folder) {
    char buffer[MAX_PATH];
    const DWORD length = ::GetCurrentDirectoryA(MAX_PATH, buffer);
    // With too small a buffer the call returns the size needed and no usable path.
    if (length == 0 || length >= MAX_PATH) throw std::runtime_error("cannot read the current directory");
    previous_ = buffer;
    // After this throw the destructor does not run, and the directory has not changed.
    if (!::SetCurrentDirectoryA(folder.c_str())) throw std::runtime_error("cannot enter " + folder);
}

CurrentDirectory::~CurrentDirectory() { ::SetCurrentDirectoryA(previous_.c_str()); }

}  // namespace vozora_test
