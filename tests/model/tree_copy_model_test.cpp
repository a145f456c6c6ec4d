// The tree copies against an independent model of their rules, on random
// trees, lists, flags and faults drawn from seeds. A case that differs is
// printed with its seed and the line that adds it to the regression list
// that every run replays; the run's differing seeds are also written to a
// file of the build.
//   VOZORA_MODEL_CASES       random cases to run (2000 by default)
//   VOZORA_MODEL_FIRST_SEED  the seed of the first of them (1 by default)
//   VOZORA_MODEL_SEED        run this one seed only, and describe it
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/windows_support.h"
#include "tests/model/tree_copy_case.h"
#include "tests/model/tree_copy_model.h"
#include "tests/support/directory_link.h"
#include "tests/support/folder_entries.h"
#include "tests/support/library_module.h"
#include "tests/support/module_imports.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tree_inspection.h"
#include "tests/support/wide_names.h"
#include "vozora.h"

namespace {

using vozora_test::Fold;
using vozora_test::Node;
using vozora_test::Tree;

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

std::vector<std::uint64_t> RegressionSeeds() {
    std::vector<std::uint64_t> seeds;
    std::ifstream in(VOZORA_MODEL_SEED_LIST);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') seeds.push_back(std::strtoull(line.c_str(), nullptr, 10));
    }
    return seeds;
}

// The run's differing seeds, one a line, for the regression list.
void WriteDifferingSeeds(const std::vector<std::pair<std::uint64_t, std::string>>& failures) {
    std::ofstream out(VOZORA_MODEL_DIFFERING_SEEDS, std::ios::trunc);
    for (const auto& failure : failures) out << failure.first << "\n";
}

bool InDestination(const std::string& path) { return vozora_test::IsBelow(path, vozora_test::kDestinationRoot); }

// Files in the destination are compared byte for byte, but for those of a
// source inside it whose names the system shortens: no path reaches them.
bool ReadInFull(const std::string& path) { return InDestination(path) && !vozora_test::ShortenedName(path); }

// A file's size and last write time stand for its content outside the
// destination: the listing gives them without opening the file.
std::string Stamp(const WIN32_FIND_DATAA& entry) {
    return "<" + std::to_string(entry.nFileSizeLow) + " bytes written at " +
           std::to_string(entry.ftLastWriteTime.dwHighDateTime) + ":" +
           std::to_string(entry.ftLastWriteTime.dwLowDateTime) + ">";
}

// Where the system says that path leads, or a text that says it cannot.
std::string FinalPath(const std::string& path) {
    const vozora::ScopedFileHandle folder(::CreateFileA(path.c_str(), 0,
                                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    char final[1024];
    const DWORD length =
        folder ? ::GetFinalPathNameByHandleA(folder.get(), final, sizeof final, FILE_NAME_NORMALIZED) : 0;
    return length != 0 && length < sizeof final ? std::string(final, length) : "<no final path for " + path + ">";
}

// The link's target below the workspace, whose own final path is given.
std::string LinkTarget(const std::string& link, const std::string& workspaceFinal) {
    const std::string final = FinalPath(link);
    if (Fold(final) == Fold(workspaceFinal)) return "";
    const std::string prefix = Fold(workspaceFinal + "\\");
    return Fold(final).rfind(prefix, 0) == 0 ? final.substr(prefix.size()) : "<outside> " + final;
}

void Collect(const std::string& workspace, const std::string& workspaceFinal, const std::string& relative, Tree& tree) {
    vozora_test::ForEachEntry(workspace + relative, [&](const std::string& path, const WIN32_FIND_DATAA& entry) {
        const std::string child = relative.empty() ? entry.cFileName : relative.substr(1) + "\\" + entry.cFileName;
        const bool folder = vozora_test::IsFolderEntry(entry);
        if (vozora_test::IsLinkEntry(entry)) {
            tree[Fold(child)] = Node{child, folder, "", true, LinkTarget(path, workspaceFinal)};
            return;
        }
        const std::string content = folder ? "" : ReadInFull(child) ? vozora_test::ReadFileBytes(path) : Stamp(entry);
        tree[Fold(child)] = Node{child, folder, content};
        // A path through a name that the system shortens reaches another.
        if (folder && !vozora_test::ShortenedName(child)) Collect(workspace, workspaceFinal, "\\" + child, tree);
    });
}

// The workspace: the destination byte for byte, everything beside it by
// listing, links by where they lead.
Tree Snapshot(const std::string& workspace) {
    Tree tree;
    Collect(workspace, FinalPath(workspace), "", tree);
    return tree;
}

// What the model gives, with the files outside the destination stamped as
// they were listed before the call.
Tree Stamped(Tree expected, const Tree& listedBefore) {
    for (auto& entry : expected) {
        const auto listed = listedBefore.find(entry.first);
        if (!entry.second.folder && !ReadInFull(entry.second.path) && listed != listedBefore.end())
            entry.second.content = listed->second.content;
    }
    return expected;
}

std::wstring Widened(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// Names that the system shortens, and the folders of a root near the
// 259-character limit (below wideBelow), are made through the wide functions.
void Create(const vozora_test::TempDir& workspace, const std::vector<Node>& nodes, const std::string& wideBelow = "") {
    for (const Node& node : nodes) {
        if (vozora_test::ShortenedName(node.path) || vozora_test::IsBelow(node.path, wideBelow)) {
            const std::size_t slash = node.path.rfind('\\');
            const std::string parent =
                slash == std::string::npos ? workspace.path() : workspace / node.path.substr(0, slash);
            const std::wstring name = Widened(node.path.substr(slash + 1));
            if (node.folder) {
                vozora_test::MakeWideFolder(parent, name);
            } else {
                vozora_test::MakeWideFile(parent, name, node.content);
            }
        } else if (node.link) {
            vozora_test::MakeDirectoryLink(workspace / node.path,
                                           node.target.empty() ? workspace.path() : workspace / node.target);
        } else if (node.folder) {
            workspace.MakeDirs(node.path);
        } else {
            workspace.WriteFile(node.path, node.content);
        }
    }
}

std::string Differences(const Tree& expected, const Tree& actual) {
    std::ostringstream out;
    const auto show = [](const Node& node) {
        if (node.folder) return node.path + "\\";
        const std::string shown = node.content.size() <= 60 ? node.content : node.content.substr(0, 60) + "...";
        return node.path + " = \"" + shown + "\" (" + std::to_string(node.content.size()) + " bytes)";
    };
    std::set<std::string> keys;
    for (const auto& entry : expected) keys.insert(entry.first);
    for (const auto& entry : actual) keys.insert(entry.first);
    for (const std::string& key : keys) {
        const auto e = expected.find(key);
        const auto a = actual.find(key);
        if (e != expected.end() && a != actual.end() && e->second == a->second) continue;
        out << "  expected " << (e != expected.end() ? show(e->second) : "nothing at " + key) << "\n"
            << "  found    " << (a != actual.end() ? show(a->second) : "nothing") << "\n";
    }
    return out.str();
}

// The fault of the case whose call runs on this thread: the file that
// vanishes once the copy of the signal has been made. The walks copy
// through the system's file copy, which the test routes through
// CopyThenVanish, so the removal falls between those two copies on any
// machine, however fast or loaded.
struct Vanishing {
    std::string signalTail;  // "\" and the signal's workspace path, folded
    std::string path;
    bool removed = false;
};
thread_local Vanishing* pendingVanishing = nullptr;

using CopyFileFunction = BOOL(WINAPI*)(LPCSTR, LPCSTR, BOOL);
CopyFileFunction systemCopyFile = nullptr;

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

BOOL WINAPI CopyThenVanish(LPCSTR from, LPCSTR to, BOOL failIfExists) {
    const BOOL copied = systemCopyFile(from, to, failIfExists);
    Vanishing* vanishing = pendingVanishing;
    if (copied && vanishing != nullptr && !vanishing->removed && EndsWith(Fold(from), vanishing->signalTail))
        vanishing->removed = ::DeleteFileA(vanishing->path.c_str()) != FALSE;
    return copied;
}

// The fault of the case whose call runs on this thread: the error with which
// every final path in the drive form fails, as on a volume without a drive
// letter; the volume-relative form is still given.
thread_local unsigned long pendingFinalPathError = 0;

using FinalPathFunction = DWORD(WINAPI*)(HANDLE, LPSTR, DWORD, DWORD);
FinalPathFunction systemFinalPath = nullptr;

DWORD WINAPI FinalPathOfAVolume(HANDLE handle, LPSTR path, DWORD capacity, DWORD flags) {
    if (pendingFinalPathError == 0 || (flags & VOLUME_NAME_NONE) != 0)
        return systemFinalPath(handle, path, capacity, flags);
    ::SetLastError(pendingFinalPathError);
    return 0;
}

// The tree copy's own walk and the suite's folder copy under the one-level copy.
class CopiesThatMakeFilesVanish {
public:
    CopiesThatMakeFilesVanish()
        : library_(vozora_test::LibraryModule(), "KERNEL32.dll", "CopyFileA", reinterpret_cast<void*>(&CopyThenVanish)),
          suite_(::GetModuleHandleA("Zavo32.dll"), "KERNEL32.dll", "CopyFileA",
                 reinterpret_cast<void*>(&CopyThenVanish)),
          finalPaths_(vozora_test::LibraryModule(), "KERNEL32.dll", "GetFinalPathNameByHandleA",
                      reinterpret_cast<void*>(&FinalPathOfAVolume)) {
        systemCopyFile = reinterpret_cast<CopyFileFunction>(
            reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "CopyFileA")));
        systemFinalPath = reinterpret_cast<FinalPathFunction>(finalPaths_.original());
    }
    bool routed() const {
        return library_.original() != nullptr && suite_.original() != nullptr && finalPaths_.original() != nullptr;
    }

private:
    vozora_test::ImportReplacement library_;
    vozora_test::ImportReplacement suite_;
    vozora_test::ImportReplacement finalPaths_;
};

struct Figures {
    int cases = 0;
    int extended = 0;
    int held = 0;
    int blocked = 0;
    int vanished = 0;
    int links = 0;
    int differences = 0;
    int entries = 0;
    int shortened = 0;
    int destinationLinks = 0;
    int finalPathFaults = 0;
    int nestedSources = 0;
    int ontoItself = 0;
    int longRoots = 0;
    int rootsOverTheLimit = 0;
    int longRootsCopied = 0;

    void Add(const Figures& other) {
        longRootsCopied += other.longRootsCopied;
        nestedSources += other.nestedSources;
        ontoItself += other.ontoItself;
        longRoots += other.longRoots;
        rootsOverTheLimit += other.rootsOverTheLimit;
        shortened += other.shortened;
        destinationLinks += other.destinationLinks;
        finalPathFaults += other.finalPathFaults;
        entries += other.entries;
        cases += other.cases;
        extended += other.extended;
        held += other.held;
        blocked += other.blocked;
        vanished += other.vanished;
        links += other.links;
        differences += other.differences;
    }
};

std::string Argument(const std::optional<vozora_test::RootArgument>& root, const std::string& workspace) {
    return root->lead + workspace + "\\" + root->path + root->trail;
}

// The current directory belongs to the whole process: one case at a time uses it.
std::mutex currentDirectoryUse;

// Puts the seed's source and destination on disk and gives the call to make;
// `before` and `orders` get the workspace and the source's listing order.
vozora_test::Plan Prepare(const vozora_test::TempDir& workspace, std::uint64_t seed, Tree& before,
                          vozora_test::ListingOrders& orders, Figures& figures) {
    vozora_test::Random random(seed);
    const std::vector<Node> sourceNodes = vozora_test::DrawSource(random);
    Create(workspace, sourceNodes);
    for (const Node& node : sourceNodes) {
        before[Fold(node.path)] = node;
        // The destination that holds a source inside it is listed once it stands.
        const bool ofTheSource =
            !InDestination(node.path) || vozora_test::IsBelow(node.path, vozora_test::kNestedSourceRoot);
        if (node.folder && !node.link && !vozora_test::ShortenedName(node.path) && ofTheSource)
            orders[Fold(node.path)] = vozora_test::ListingOrder(workspace / node.path);
        figures.links += node.link ? 1 : 0;
        figures.shortened += vozora_test::ShortenedName(node.path) ? 1 : 0;
    }
    vozora_test::Plan plan = vozora_test::DrawPlan(random, before, orders, workspace.path().size() + 1);
    Create(workspace, plan.destination, plan.longRoot);
    // A link to the workspace walks it and what stands beside the destination
    // (the parent of a destination root near the limit among them).
    for (const Node& node : plan.destination) {
        before[Fold(node.path)] = node;
        figures.shortened += vozora_test::ShortenedName(node.path) ? 1 : 0;
        if (node.folder && !vozora_test::IsBelow(node.path, plan.call.destination) &&
            !vozora_test::ShortenedName(node.path) && (!InDestination(node.path) || !plan.longRoot.empty()))
            orders[Fold(node.path)] = vozora_test::ListingOrder(workspace / node.path);
    }
    Create(workspace, plan.links);
    for (const Node& node : plan.links) {
        before[Fold(node.path)] = node;
        const std::string folder = node.path.substr(0, node.path.rfind('\\'));
        orders[Fold(folder)] = vozora_test::ListingOrder(workspace / folder);
        ++(InDestination(node.path) ? figures.destinationLinks : figures.links);
    }
    orders[""] = vozora_test::ListingOrder(workspace.path());
    // The root is no entry, nor the destination that holds a source inside it.
    figures.entries +=
        static_cast<int>(sourceNodes.size()) - (sourceNodes.front().path == vozora_test::kDestinationRoot ? 2 : 1);
    figures.extended += plan.call.extended ? 1 : 0;
    figures.held += static_cast<int>(plan.call.held.size());
    figures.blocked += plan.blocked.empty() ? 0 : 1;
    figures.finalPathFaults += plan.finalPathError != 0 ? 1 : 0;
    const std::string& sourceRoot = vozora_test::SourceRootOf(before);
    if (sourceRoot != vozora_test::kSourceRoot) {
        ++figures.nestedSources;
        figures.ontoItself +=
            before.count(Fold(sourceRoot + sourceRoot.substr(vozora_test::kDestinationRoot.size()))) != 0 ? 1 : 0;
    }
    if (!plan.longRoot.empty()) {
        ++figures.longRoots;
        figures.rootsOverTheLimit += workspace.path().size() + 1 + plan.call.destination.size() > 259 ? 1 : 0;
    }
    return plan;
}

struct Called {
    int result = -1;
    std::string unheld;
};

// Makes the call with the plan's files held open and its file vanishing.
Called CallWithFaults(const vozora_test::TempDir& workspace, const vozora_test::Plan& plan, const Tree& before,
                      Figures& figures) {
    const vozora_test::Call& call = plan.call;
    Called called;
    std::deque<vozora::ScopedFileHandle> holds;
    for (const std::string& held : call.held) {
        holds.emplace_back(::CreateFileA((workspace / before.at(held).path).c_str(), GENERIC_READ, 0, nullptr,
                                         OPEN_EXISTING, 0, nullptr));
        if (!holds.back()) called.unheld += " " + held;
    }
    Vanishing vanishing{Fold("\\" + call.signal), workspace / call.vanishing};
    pendingVanishing = call.signal.empty() ? nullptr : &vanishing;
    pendingFinalPathError = plan.finalPathError;
    std::unique_lock<std::mutex> currentDirectoryLock(currentDirectoryUse, std::defer_lock);
    std::optional<vozora_test::CurrentDirectory> current;
    if (!plan.currentDirectory.empty()) {
        currentDirectoryLock.lock();
        current.emplace(workspace / plan.currentDirectory);
    }
    const std::string from = plan.sourceArgument ? Argument(plan.sourceArgument, workspace.path()) : "";
    const std::string to = plan.destinationArgument ? Argument(plan.destinationArgument, workspace.path()) : "";
    const char* fromArgument = plan.sourceArgument ? from.c_str() : nullptr;
    const char* toArgument = plan.destinationArgument ? to.c_str() : nullptr;
    if (call.extended) {
        called.result = CekFileLib::CopyTreeEx(fromArgument, toArgument, call.include ? call.include->c_str() : nullptr,
                                               call.exclude ? call.exclude->c_str() : nullptr, plan.recurse,
                                               plan.failIfExists, plan.stopOnError);
    } else {
        called.result = CekFileLib::CopyTree(fromArgument, toArgument);
    }
    pendingVanishing = nullptr;
    pendingFinalPathError = 0;
    figures.vanished += vanishing.removed ? 1 : 0;
    return called;
}

// Gives the report of a case that differs, else an empty text.
std::string RunCase(std::uint64_t seed, bool describe, Figures& figures) {
    ++figures.cases;
    const vozora_test::TempDir workspace;
    Tree before;
    vozora_test::ListingOrders orders;
    const vozora_test::Plan plan = Prepare(workspace, seed, before, orders, figures);
    const vozora_test::Outcome outcome = vozora_test::Expect(before, orders, plan.call);
    const Tree expected = Stamped(outcome.workspace, Snapshot(workspace.path()));
    figures.longRootsCopied += !plan.longRoot.empty() && outcome.result == 1 ? 1 : 0;
    const Called called = CallWithFaults(workspace, plan, before, figures);
    const Tree after = Snapshot(workspace.path());

    const bool same = called.unheld.empty() && called.result == outcome.result && after == expected;
    std::string report;
    if (!same || describe) {
        std::ostringstream out;
        out << "seed " << seed << ": " << vozora_test::Describe(plan, before, orders) << "result " << called.result
            << ", the model gives " << outcome.result << "\n";
        if (!called.unheld.empty()) out << "could not hold open:" << called.unheld << "\n";
        if (after != expected) out << "workspace after the call differs:\n" << Differences(expected, after);
        report = out.str();
    }
    if (describe) std::printf("%s\n", report.c_str());
    if (before.count(Fold(plan.longRoot)) != 0)
        vozora_test::RemoveWideTree(workspace / vozora_test::kDestinationRoot,
                                    Widened(plan.longRoot.substr(vozora_test::kDestinationRoot.size() + 1)));
    for (const auto& entry : before) {
        const std::string& path = entry.second.path;
        if (!vozora_test::ShortenedName(path) || vozora_test::IsBelow(path, plan.longRoot)) continue;
        const std::size_t slash = path.rfind('\\');
        vozora_test::RemoveWideTree(slash == std::string::npos ? workspace.path() : workspace / path.substr(0, slash),
                                    Widened(path.substr(slash + 1)));
    }
    if (same) return "";
    ++figures.differences;
    return report;
}

// Cases are independent, each in a workspace of its own, so several run at once.
constexpr unsigned kWorkers = 4;

TEST(TreeCopyModel, RandomTreesListsFlagsAndFaultsGiveWhatTheRulesSay) {
    const CopiesThatMakeFilesVanish faults;
    ASSERT_TRUE(faults.routed()) << vozora_test::kLibraryDll
                                 << " and Zavo32.dll must import CopyFileA for the vanishing files";
    const char* only = std::getenv("VOZORA_MODEL_SEED");
    if (only != nullptr && *only != '\0') {
        Figures figures;
        const std::string report = RunCase(std::strtoull(only, nullptr, 10), true, figures);
        EXPECT_TRUE(report.empty()) << "the seed differs from the model";
        return;
    }
    std::vector<std::uint64_t> seeds = RegressionSeeds();
    const std::size_t regressions = seeds.size();
    const std::uint64_t first = EnvironmentNumber("VOZORA_MODEL_FIRST_SEED", 1);
    const std::uint64_t cases = EnvironmentNumber("VOZORA_MODEL_CASES", 2000);
    for (std::uint64_t seed = first; seed < first + cases; ++seed) seeds.push_back(seed);

    std::atomic<std::size_t> next{0};
    std::mutex collected;
    Figures figures;
    std::vector<std::pair<std::uint64_t, std::string>> failures;
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < kWorkers; ++i) {
        workers.emplace_back([&] {
            Figures own;
            std::vector<std::pair<std::uint64_t, std::string>> differing;
            for (std::size_t at = next++; at < seeds.size(); at = next++) {
                std::string report = RunCase(seeds[at], false, own);
                if (!report.empty()) differing.emplace_back(seeds[at], std::move(report));
            }
            const std::lock_guard<std::mutex> lock(collected);
            figures.Add(own);
            failures.insert(failures.end(), differing.begin(), differing.end());
        });
    }
    for (std::thread& worker : workers) worker.join();
    std::sort(failures.begin(), failures.end());
    WriteDifferingSeeds(failures);
    const std::vector<std::uint64_t> kept(seeds.begin(), seeds.begin() + static_cast<std::ptrdiff_t>(regressions));
    for (const auto& failure : failures) {
        const bool listed = std::find(kept.begin(), kept.end(), failure.first) != kept.end();
        ADD_FAILURE() << failure.second << "the seed is written to " << VOZORA_MODEL_DIFFERING_SEEDS
                      << (listed
                              ? "; it is already in tests/model/tree_copy_model.seeds"
                              : "; to replay it in every run, add this line to tests/model/tree_copy_model.seeds:\n" +
                                    std::to_string(failure.first));
    }
    std::printf(
        "tree-copy model: %d cases, seeds %llu to %llu and %zu regression seeds;"
        " %d CopyTreeEx, %d CopyTree;\n"
        "                 source trees of %.1f files and folders on average, %d links to folders in them;\n"
        "                 %d names the system shortens, %d links in the destination;\n"
        "                 %d sources inside the destination (%d with a subfolder mirrored onto the source),\n"
        "                 %d destination roots near the limit (%d of them over 259 characters, %d calls giving 1);\n"
        "                 faults: %d destination files held, %d folders blocked, %d source files vanished,\n"
        "                 %d calls whose final paths fail;\n"
        "                 %d differences\n\n",
        figures.cases, static_cast<unsigned long long>(first), static_cast<unsigned long long>(first + cases - 1),
        regressions, figures.extended, figures.cases - figures.extended,
        figures.cases != 0 ? static_cast<double>(figures.entries) / figures.cases : 0.0, figures.links,
        figures.shortened, figures.destinationLinks, figures.nestedSources, figures.ontoItself, figures.longRoots,
        figures.rootsOverTheLimit, figures.longRootsCopied, figures.held, figures.blocked, figures.vanished,
        figures.finalPathFaults, figures.differences);
}

}  // namespace
