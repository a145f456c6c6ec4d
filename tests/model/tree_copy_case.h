// Random cases for the tree-copy model: a source tree, a destination as it
// stands before the copy, lists, flags and faults, all drawn from one seed.
// Free of <windows.h>.
#ifndef VOZORA_TESTS_MODEL_TREE_COPY_CASE_H
#define VOZORA_TESTS_MODEL_TREE_COPY_CASE_H

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/model/tree_copy_model.h"

namespace vozora_test {

// The workspace names of the two roots.
inline const std::string kSourceRoot = "src";
inline const std::string kDestinationRoot = "out";
// The source root of a case whose source lies inside the destination.
inline const std::string kNestedSourceRoot = kDestinationRoot + "\\src";

// Draws from one seed the same way with every compiler (the standard
// distributions are not portable).
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // 0 to n - 1.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
    bool Chance(int percent) { return Below(100) < static_cast<std::size_t>(percent); }
    template <typename T>
    const T& Pick(const std::vector<T>& from) {
        return from[Below(from.size())];
    }

private:
    std::mt19937_64 engine_;
};

// The source tree below kSourceRoot, or now and then below
// kNestedSourceRoot (its parent first), parents before children.
std::vector<Node> DrawSource(Random& random);

// The source root that the tree was drawn below.
const std::string& SourceRootOf(const Tree& source);

// A root as passed: white space and backslashes around a workspace path.
struct RootArgument {
    std::string lead;
    std::string path;
    std::string trail;
};

struct Plan {
    Call call;
    // What stands below kDestinationRoot, or in its place, before the copy.
    std::vector<Node> destination;
    // Links in the source to folders of the destination, and in the
    // destination to folders of either, made once it stands.
    std::vector<Node> links;
    // The arguments as passed; a null root is the current directory, which
    // `currentDirectory` names then.
    std::optional<RootArgument> sourceArgument;
    std::optional<RootArgument> destinationArgument;
    std::string currentDirectory;
    // The destination folder that a file stands in place of, if any.
    std::string blocked;
    int recurse = 0;
    int failIfExists = 0;
    int stopOnError = 0;
    // Nonzero: the error with which the system fails every final path in
    // the drive form, as on a volume without a drive letter.
    unsigned long finalPathError = 0;
    // The first folder below kDestinationRoot of a destination root near the
    // 259-character limit, if any: only the wide functions make it.
    std::string longRoot;
};

// True when the path's last name ends in a dot or blank, which the system
// drops: it is made, listed and removed through "\\?\" only.
bool ShortenedName(const std::string& path);

// The call and the destination for a source as listed, faults included, in
// a workspace whose path and the backslash after it take workspaceLength
// characters.
Plan DrawPlan(Random& random, const Tree& source, const ListingOrders& orders, std::size_t workspaceLength);

// A readable account of the plan, for a failing seed.
std::string Describe(const Plan& plan, const Tree& before, const ListingOrders& orders);

}  // namespace vozora_test

#endif  // VOZORA_TESTS_MODEL_TREE_COPY_CASE_H
