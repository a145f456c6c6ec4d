#include "tests/model/tree_copy_case.h"

#include <algorithm>
#include <sstream>

namespace vozora_test {

namespace {

// Stems that the patterns below meet in many ways; the letters used cannot
// spell a device name.
const std::vector<std::string> kStems = {
    "a",    "ab",    "aab",       "abcabd", "b",          "x",       "xyz",       "xzz",       "report", "Report",
    "temp", "TEMP",  "Temp file", "notes",  "my file",    "read me", "data.2024", "a.b",       "~tmp",   "-x-",
    "_u",   "file1", "file",      "readme", "semi;colon", "com,ma",  ".hidden",   "Mixed.Case"};
// Two of the twelve entries are empty, so a sixth of the picks add no extension. The ";" in ".d;c"
// also separates tokens in a criteria list, so a pattern made from such a name can fall apart into
// two.
const std::vector<std::string> kExtensions = {"",       "",     ".txt",     ".TXT", ".doc", ".bak",
                                              ".b.bak", ".csv", ".txt.bak", ".Tx",  ".d;c", ".1"};
const std::string kAlphabet = "abcxyzABCXYZ019 .;,-_~";
const std::vector<std::string> kWildcardTokens = {"*", "**", "*.*", "*?", "?*", "*?*", "?", "*.", ".*"};

constexpr int kMaxDepth = 4;
constexpr int kMaxEntries = 40;
// Source trees with links to folders.
constexpr int kLinkPercent = 25;
// Sources inside the destination, and destination roots near the
// 259-character limit.
constexpr int kNestedSourcePercent = 8;
constexpr int kLongRootPercent = 8;

// Gives 1 to maxLength characters, never none; DrawName relies on that when it looks at the last
// character.
std::string RandomText(Random& random, const std::string& alphabet, std::size_t maxLength) {
    std::string text;
    for (std::size_t n = 1 + random.Below(maxLength); n > 0; --n) text += alphabet[random.Below(alphabet.size())];
    return text;
}

std::string ToggleCase(Random& random, std::string text, int percent) {
    for (char& c : text) {
        if (!random.Chance(percent)) continue;
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// A name the system keeps as written: no trailing blank or dot.
std::string DrawName(Random& random, bool folder) {
    for (;;) {
        std::string name = random.Chance(60) ? random.Pick(kStems) : RandomText(random, kAlphabet, 6);
        if (random.Chance(folder ? 30 : 80)) name += random.Pick(kExtensions);
        if (random.Chance(8)) name = " " + name;
        if (name.back() != ' ' && name.back() != '.' && name.size() <= 24) return name;
    }
}

// The path makes each file's content different from the others', so a copy from the wrong file
// shows. The tail may be a NUL byte, so contents have to be handled by length.
std::string Content(Random& random, const std::string& path) {
    static const std::vector<std::string> kOddBytes = {"", "\r\n", std::string(1, '\0'), "\x1A", "\xFF"};
    return "source " + path + " " + std::to_string(random.Below(1000000)) + random.Pick(kOddBytes);
}

void DrawFolder(Random& random, const std::string& path, int depth, std::vector<Node>& out) {
    std::vector<std::string> taken;
    // About a dozen entries on average, a few dozen now and then.
    const std::size_t files = random.Below(4);
    const std::size_t folders = depth < kMaxDepth ? random.Below(depth == 0 ? 4 : depth == 1 ? 3 : 2) : 0;
    for (std::size_t i = 0; i < files + folders && out.size() < kMaxEntries; ++i) {
        const bool folder = i >= files;
        std::string name = DrawName(random, folder);
        // Now and then a name that the system shortens, made through "\\?\"
        // and left without content of its own.
        const bool shortened = random.Chance(4);
        if (shortened) name += random.Chance(50) ? "." : " ";
        if (std::find(taken.begin(), taken.end(), Fold(name)) != taken.end()) continue;
        taken.push_back(Fold(name));
        const std::string child = path + "\\" + name;
        out.push_back(Node{child, folder, folder ? "" : Content(random, child)});
        if (folder && !shortened) DrawFolder(random, child, depth + 1, out);
    }
}

std::vector<std::string> FileNames(const Tree& source) {
    std::vector<std::string> names;
    for (const auto& entry : source) {
        const std::string& path = entry.second.path;
        // Without a backslash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole
        // path.
        if (!entry.second.folder) names.push_back(path.substr(path.rfind('\\') + 1));
    }
    return names;
}

// A pattern made from a name: some characters become "?", a run becomes "*".
std::string Derive(Random& random, const std::string& name) {
    std::string token;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (random.Chance(12)) {
            token += '?';
        } else if (random.Chance(10)) {
            token += '*';
            // The star stands for the current character and up to three more: in "report", a star
            // at the "e" with 2 drawn skips "p" and "o" and leaves "r*rt".
            i += random.Below(4);
        } else {
            token += name[i];
        }
    }
    return ToggleCase(random, token, 20);
}

// Six of ten draws give special tokens: empty, blank, bare wildcards, an extension, a prefix or
// random text. The other four derive a pattern from a real file name, so that lists often hit
// something in the tree.
std::string DrawToken(Random& random, const std::vector<std::string>& names) {
    std::string token;
    switch (random.Below(10)) {
        case 0:
            break;
        case 1:
            token = random.Chance(50) ? " " : " \t ";
            break;
        case 2:
            token = random.Pick(kWildcardTokens);
            break;
        case 3:
            token = "*" + random.Pick(kExtensions);
            break;
        case 4:
            token = random.Pick(kStems).substr(0, 1 + random.Below(3)) + "*";
            break;
        case 5:
            token = RandomText(random, "abxAB.?* ", 4);
            break;
        default:
            token = names.empty() ? "*" : Derive(random, random.Pick(names));
            break;
    }
    if (random.Chance(20)) token = " " + token + " ";
    return token;
}

// A criteria list: null, empty, or tokens with stray separators.
std::optional<std::string> DrawList(Random& random, const std::vector<std::string>& names, int nullPercent) {
    if (random.Chance(nullPercent)) return std::nullopt;
    const auto separator = [&] { return std::string(1, random.Chance(50) ? ';' : ','); };
    std::string list = random.Chance(10) ? separator() : "";
    for (std::size_t n = random.Below(5), i = 0; i < n; ++i) {
        if (i > 0) list += random.Chance(10) ? separator() + separator() : separator();
        list += DrawToken(random, names);
    }
    if (random.Chance(10)) list += separator();
    return list;
}

// Any nonzero value means yes; 256 has a zero low byte, so a flag cut down to one byte would read
// as off.
int DrawFlag(Random& random, int percent) {
    static const std::vector<int> kYes = {1, 1, 2, -1, 256};
    return random.Chance(percent) ? random.Pick(kYes) : 0;
}

RootArgument Decorated(Random& random, const std::string& path) {
    static const std::vector<std::string> kLeads = {"", "", "", " ", " \t"};
    static const std::vector<std::string> kTrails = {"", "", "", "\\", "\\\\", " ", "\\ \t"};
    return RootArgument{random.Pick(kLeads), path, random.Pick(kTrails)};
}

std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.rfind('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The destination as it will stand, built up entry by entry.
class DestinationPlan {
public:
    explicit DestinationPlan(Random& random) : random_(random) {}

    // Every folder of the chain, each spelled as the source spells it or in other letter case.
    void AddFolder(const std::string& path) {
        // Stops at the first ancestor already planned, which keeps its spelling. Parents are made
        // before the folder itself, because its spelling is put together from the parent's
        // recorded one.
        if (path.empty() || tree_.count(Fold(path)) != 0) return;
        AddFolder(ParentOf(path));
        const std::string parent = ParentOf(path);
        const std::string name = ToggleCase(random_, path.substr(parent.empty() ? 0 : parent.size() + 1), 15);
        const std::string spelled = parent.empty() ? name : tree_.at(Fold(parent)).path + "\\" + name;
        tree_[Fold(path)] = Node{spelled, true, ""};
    }

    void AddFile(const std::string& path, const std::string& content) {
        AddFolder(ParentOf(path));
        const std::string parent = ParentOf(path);
        const std::string spelled = parent.empty() ? path : tree_.at(Fold(parent)).path + path.substr(parent.size());
        tree_[Fold(path)] = Node{spelled, false, content};
    }

    // A file in place of a folder: whatever the plan had there goes.
    void Block(const std::string& folder) {
        // Contents go together with the folder, since a file cannot have entries beneath it;
        // AddFile then puts in any parents that are missing.
        for (auto it = tree_.begin(); it != tree_.end();)
            it = IsBelow(it->second.path, folder) ? tree_.erase(it) : ++it;
        AddFile(folder, "blocker");
    }

    // A folder that stands already, as the source's parent.
    void Stands(const Node& folder) { tree_[Fold(folder.path)] = folder; }

    bool Has(const std::string& path) const { return tree_.count(Fold(path)) != 0; }
    // How the plan spells a path that it has.
    const std::string& Spelled(const std::string& path) const { return tree_.at(Fold(path)).path; }

    std::vector<Node> Nodes() const {
        std::vector<Node> nodes;
        for (const auto& entry : tree_) nodes.push_back(entry.second);
        return nodes;
    }

private:
    Random& random_;
    Tree tree_;
};

std::string Mirror(const std::string& sourceRoot, const std::string& sourcePath) {
    return kDestinationRoot + sourcePath.substr(sourceRoot.size());
}

// Equals the depth as long as the root's own path has no backslash: 1 is a folder directly in the
// root.
int DepthBelowRoot(const std::string& path) { return static_cast<int>(std::count(path.begin(), path.end(), '\\')); }

// A file listed after another file of its folder that the call copies into a
// fresh place: removing it once that copy is made makes it vanish after the
// listing. Empty when the tree has no such pair.
void DrawVanishing(Random& random, const Tree& source, const ListingOrders& orders, const DestinationPlan& plan,
                   const std::string& blocked, Call& call) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& folder : orders) {
        const std::string& folderPath = source.at(folder.first).path;
        if (!call.extended && DepthBelowRoot(folderPath) > 1) continue;
        if (call.extended && !call.recurse && folderPath != call.source) continue;
        std::vector<std::string> signals;
        for (const std::string& name : folder.second) {
            const std::string path = folderPath + "\\" + name;
            // A name the system shortens cannot be removed by that name.
            if (source.at(Fold(path)).folder || ShortenedName(path)) continue;
            for (const std::string& signal : signals) pairs.emplace_back(signal, path);
            const std::string to = Mirror(call.source, path);
            const bool chosen = !call.extended || Chosen(call.include, call.exclude, name);
            if (chosen && !plan.Has(to) && !IsBelow(to, blocked) && call.held.count(Fold(to)) == 0)
                signals.push_back(path);
        }
    }
    if (pairs.empty()) return;
    const auto& pair = pairs[random.Below(pairs.size())];
    call.signal = pair.first;
    call.vanishing = pair.second;
}

bool HasLinks(const Tree& source) {
    return std::any_of(source.begin(), source.end(), [](const auto& entry) { return entry.second.link; });
}

// The roots as passed: mostly decorated paths, sometimes the current
// directory for one of them, the same folder twice or a missing source.
void DrawRoots(Random& random, bool destinationIsFolder, Plan& plan) {
    Call& call = plan.call;
    const std::size_t roots = random.Below(100);
    if (roots < 2) {
        // The same folder in other letter case, undecorated so that the test before trimming sees it.
        call.destination = ToggleCase(random, call.source, 50);
    } else if (roots < 5) {
        call.source += "-missing";
    }
    if (!call.extended) {
        // The one-level copy takes neither decoration off nor the current directory.
        plan.sourceArgument = RootArgument{"", call.source, ""};
        plan.destinationArgument = RootArgument{"", call.destination, ""};
        return;
    }
    if (roots < 2) {
        plan.sourceArgument = RootArgument{"", call.source, ""};
        plan.destinationArgument = RootArgument{"", call.destination, ""};
        return;
    }
    if (roots >= 5 && roots < 9) {
        plan.currentDirectory = call.source;
    } else {
        plan.sourceArgument = Decorated(random, call.source);
    }
    if (roots >= 9 && roots < 13 && destinationIsFolder) {
        plan.currentDirectory = kDestinationRoot;
    } else {
        plan.destinationArgument = Decorated(random, call.destination);
    }
}

}  // namespace

namespace {

// A link in a folder of the source to one of the folders above it or to
// itself, to the workspace (which holds the destination), or to another
// folder of the source; after every folder, as the links need them.
void DrawLink(Random& random, const std::string& root, std::vector<Node>& nodes) {
    std::vector<std::string> folders;
    for (const Node& node : nodes) {
        if (node.folder && !node.link && !ShortenedName(node.path) && IsBelow(node.path, root))
            folders.push_back(node.path);
    }
    const std::string& at = random.Pick(folders);
    std::vector<std::string> targets;
    const std::size_t kind = random.Below(3);
    for (const std::string& folder : folders) {
        if ((kind == 0) == IsBelow(at, folder)) targets.push_back(folder);
    }
    std::string target = kind == 1 || targets.empty() ? std::string() : random.Pick(targets);
    const std::string link = at + "\\" + DrawName(random, true);
    for (const Node& node : nodes) {
        if (Fold(node.path) == Fold(link)) return;
    }
    nodes.push_back(Node{link, true, "", true, target});
}

// A link in a folder of the source to a folder that stands within the
// destination before the copy, the destination itself among them.
void DrawLinkIntoDestination(Random& random, const Tree& source, const std::vector<Node>& destination,
                             std::vector<Node>& links) {
    std::vector<std::string> targets;
    for (const Node& node : destination) {
        if (node.folder && IsBelow(node.path, kDestinationRoot)) targets.push_back(node.path);
    }
    std::vector<std::string> folders;
    for (const auto& entry : source) {
        const std::string& path = entry.second.path;
        if (entry.second.folder && !entry.second.link && !ShortenedName(path) && IsBelow(path, SourceRootOf(source)))
            folders.push_back(path);
    }
    if (targets.empty()) return;
    const std::string& target = random.Pick(targets);
    const std::string link = random.Pick(folders) + "\\" + DrawName(random, true);
    if (source.count(Fold(link)) == 0) links.push_back(Node{link, true, "", true, target});
}

// A link in the destination where the walk puts the files of a folder of
// the source, to a folder of the source or of the destination: one into the
// source must never be written through.
void DrawLinkInDestination(Random& random, const Tree& source, DestinationPlan& destination, std::vector<Node>& links) {
    const std::string& root = SourceRootOf(source);
    std::vector<std::string> folders;
    std::vector<std::string> targets;
    for (const auto& entry : source) {
        const std::string& path = entry.second.path;
        if (!entry.second.folder || entry.second.link || ShortenedName(path) || !IsBelow(path, root)) continue;
        targets.push_back(path);
        if (path != root && !IsBelow(Mirror(root, path), root)) folders.push_back(path);
    }
    for (const Node& node : destination.Nodes()) {
        if (node.folder && IsBelow(node.path, kDestinationRoot)) targets.push_back(node.path);
    }
    if (folders.empty()) return;
    const std::string link = Mirror(root, random.Pick(folders));
    const std::string target = random.Pick(targets);
    if (destination.Has(link) || IsBelow(target, link)) return;
    destination.AddFolder(ParentOf(link));
    links.push_back(
        Node{destination.Spelled(ParentOf(link)) + link.substr(ParentOf(link).size()), true, "", true, target});
}

}  // namespace

bool ShortenedName(const std::string& path) { return !path.empty() && (path.back() == '.' || path.back() == ' '); }

std::vector<Node> DrawSource(Random& random) {
    std::vector<Node> nodes;
    std::string root = kSourceRoot;
    if (random.Chance(kNestedSourcePercent)) {
        root = kNestedSourceRoot;
        nodes.push_back(Node{kDestinationRoot, true, ""});
    }
    nodes.push_back(Node{root, true, ""});
    // A subfolder of a source inside the destination that mirrors onto the
    // source itself.
    if (root == kNestedSourceRoot && random.Chance(50)) {
        const std::string onto = root + root.substr(kDestinationRoot.size());
        nodes.push_back(Node{onto, true, ""});
        // A name that DrawFolder never draws.
        const std::string file = onto + "\\mirrored.txt";
        nodes.push_back(Node{file, false, Content(random, file)});
        DrawFolder(random, onto, 1, nodes);
    }
    DrawFolder(random, root, 0, nodes);
    if (random.Chance(kLinkPercent)) {
        for (std::size_t n = 1 + random.Below(2); n > 0; --n) DrawLink(random, root, nodes);
    }
    return nodes;
}

const std::string& SourceRootOf(const Tree& source) {
    return source.count(Fold(kNestedSourceRoot)) != 0 ? kNestedSourceRoot : kSourceRoot;
}

Plan DrawPlan(Random& random, const Tree& source, const ListingOrders& orders, std::size_t workspaceLength) {
    Plan plan;
    Call& call = plan.call;
    const std::string& root = SourceRootOf(source);
    // The one-level copy of a source inside the destination writes into it.
    call.extended = random.Chance(80) || root != kSourceRoot;
    call.source = root;
    call.destination = kDestinationRoot;
    call.workspaceLength = workspaceLength;
    const std::vector<std::string> names = FileNames(source);
    if (call.extended) {
        call.include = DrawList(random, names, 20);
        call.exclude = DrawList(random, names, 40);
        plan.recurse = DrawFlag(random, 70);
        plan.failIfExists = DrawFlag(random, 30);
        plan.stopOnError = DrawFlag(random, 30);
        call.recurse = plan.recurse != 0;
        call.failIfExists = plan.failIfExists != 0;
        call.stopOnError = plan.stopOnError != 0;
    }
    std::vector<std::string> files;
    std::vector<std::string> folders;
    for (const auto& entry : source) {
        const std::string& path = entry.second.path;
        // What mirrors into the source never stands at the destination.
        if (path == root || !IsBelow(path, root) || IsBelow(Mirror(root, path), root)) continue;
        (entry.second.folder ? folders : files).push_back(path);
    }

    DestinationPlan destination(random);
    if (root != kSourceRoot) destination.Stands(source.at(Fold(kDestinationRoot)));
    std::string blocked;
    // A destination root of 257 to 259 characters, or one over the limit,
    // made beside nothing else of the destination.
    const std::size_t longRoot = random.Chance(kLongRootPercent) ? 257 + random.Below(6) : 0;
    if (call.extended && root == kSourceRoot && longRoot > workspaceLength + kDestinationRoot.size() + 8) {
        std::string path = kDestinationRoot;
        // Names of 100 characters at most: a name has 255 at most.
        for (std::size_t left = longRoot - workspaceLength - path.size() - 1; left > 0;) {
            const std::size_t part = std::min<std::size_t>(left, 100);
            path += "\\" + std::string(part == left ? part : part - 1, 'd');
            left -= part;
            if (plan.longRoot.empty()) plan.longRoot = path;
        }
        call.destination = path;
        if (workspaceLength + path.size() <= 259) destination.AddFolder(path);
    } else {
        if (random.Chance(20)) {
            std::vector<std::string> candidates;
            if (root == kSourceRoot) candidates.push_back(root);
            for (const std::string& folder : folders) {
                if ((call.extended || DepthBelowRoot(folder) == 1) && !ShortenedName(folder))
                    candidates.push_back(folder);
            }
            if (!candidates.empty()) blocked = Mirror(root, random.Pick(candidates));
        }
        if (blocked != kDestinationRoot) {
            if (random.Chance(60)) destination.AddFolder(kDestinationRoot);
            // A name the system shortens is never written at the destination.
            for (const std::string& folder : folders) {
                if (random.Chance(15) && !ShortenedName(folder)) destination.AddFolder(Mirror(root, folder));
            }
            for (const std::string& file : files) {
                if (random.Chance(15) && !ShortenedName(file)) destination.AddFile(Mirror(root, file), "old " + file);
            }
            // A name that no source entry can take.
            if (random.Chance(20)) destination.AddFile(kDestinationRoot + "\\other\\other.txt", "not from the source");
            for (std::size_t n = files.empty() || !random.Chance(25) ? 0 : 1 + random.Below(2); n > 0; --n) {
                const std::string to = Mirror(root, random.Pick(files));
                if (ShortenedName(to)) continue;
                if (!destination.Has(to)) destination.AddFile(to, "held " + to);
                call.held.insert(Fold(to));
            }
        }
        if (!blocked.empty()) {
            destination.Block(blocked);
            for (auto it = call.held.begin(); it != call.held.end();)
                it = IsBelow(*it, blocked) ? call.held.erase(it) : ++it;
        }
    }
    // Beside the destination, with names that begin like it: never touched.
    destination.AddFile("out2\\keep.txt", "beside");
    destination.AddFile("out.txt", "beside");
    std::vector<Node> destinationLinks;
    const bool plainDestination = plan.longRoot.empty();
    if (call.extended && blocked.empty() && plainDestination && random.Chance(kLinkPercent))
        DrawLinkInDestination(random, source, destination, destinationLinks);
    plan.destination = destination.Nodes();
    // A folder that the system reads as the destination, met through a link
    // to the workspace.
    if (plainDestination && random.Chance(10)) plan.destination.push_back(Node{kDestinationRoot + ".", true, ""});
    // The one-level copy follows them and reads what stands there at the
    // moment, which its listing order decides.
    if (call.extended && plainDestination && random.Chance(kLinkPercent))
        DrawLinkIntoDestination(random, source, plan.destination, plan.links);
    plan.links.insert(plan.links.end(), destinationLinks.begin(), destinationLinks.end());
    // Volumes whose final paths fail: the walk locates its folders by volume.
    static const std::vector<unsigned long> kFinalPathErrors = {3, 1, 5};
    if (random.Chance(15)) plan.finalPathError = random.Pick(kFinalPathErrors);
    // The current directory cannot be a root near the limit.
    DrawRoots(random, plainDestination && destination.Has(kDestinationRoot) && blocked != kDestinationRoot, plan);
    const auto length = [&](const std::optional<RootArgument>& argument) {
        return argument ? argument->lead.size() + workspaceLength + argument->path.size() + argument->trail.size() : 0;
    };
    call.sourceArgumentLength = length(plan.sourceArgument);
    call.destinationArgumentLength = length(plan.destinationArgument);
    // A file that vanishes needs the real source, copied to another place.
    // The model lists a folder once, before the call: a file that vanishes
    // could be listed again through a link after it went.
    if (call.source == root && call.destination == kDestinationRoot && random.Chance(20) && !HasLinks(source) &&
        plan.links.empty())
        DrawVanishing(random, source, orders, destination, blocked, call);
    plan.blocked = blocked;

    return plan;
}

std::string Describe(const Plan& plan, const Tree& before, const ListingOrders& orders) {
    std::ostringstream out;
    const auto quoted = [](const std::optional<std::string>& text) {
        return text ? "\"" + *text + "\"" : std::string("null");
    };
    const auto root = [](const std::optional<RootArgument>& argument) {
        return argument ? "\"" + argument->lead + "<workspace>\\" + argument->path + argument->trail + "\""
                        : std::string("null");
    };
    out << (plan.call.extended ? "CopyTreeEx(" : "CopyTree(") << root(plan.sourceArgument) << ", "
        << root(plan.destinationArgument);
    if (plan.call.extended) {
        out << ", " << quoted(plan.call.include) << ", " << quoted(plan.call.exclude) << ", " << plan.recurse << ", "
            << plan.failIfExists << ", " << plan.stopOnError;
    }
    out << ")";
    if (!plan.currentDirectory.empty()) out << " in the current directory " << plan.currentDirectory;
    if (plan.finalPathError != 0) out << ", final paths failing with error " << plan.finalPathError;
    out << "\nlisting order:\n";
    for (const auto& folder : orders) {
        out << "  " << (folder.first.empty() ? "<workspace>" : before.at(folder.first).path) << ":";
        for (const std::string& name : folder.second) out << " \"" << name << "\"";
        out << "\n";
    }
    out << "before:\n";
    for (const auto& entry : before) {
        const std::string size = " (" + std::to_string(entry.second.content.size()) + " bytes)";
        const std::string target = "\\ linked to <workspace>\\" + entry.second.target;
        out << "  " << entry.second.path << (entry.second.link ? target : entry.second.folder ? "\\" : size) << "\n";
    }
    for (const std::string& held : plan.call.held) out << "held open: " << held << "\n";
    if (!plan.call.vanishing.empty())
        out << "vanishes: " << plan.call.vanishing << " once " << plan.call.signal << " has been copied\n";
    return out.str();
}

}  // namespace vozora_test
