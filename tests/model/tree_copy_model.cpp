#include "tests/model/tree_copy_model.h"

#include <algorithm>
#include <cctype>

#include "tests/support/letter_case.h"

namespace vozora_test {

namespace {

std::string Trimmed(const std::string& text) {
    // The cast keeps bytes above 127 from reaching isspace as negative values, which is undefined.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

bool IsWildcard(char c) { return c == '*' || c == '?'; }

bool AnyTokenMatches(const std::string& list, const std::string& name) {
    for (const std::string& token : ListTokens(list)) {
        if (MatchesPattern(name, token)) return true;
    }
    return false;
}

std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.rfind('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string NameOf(const std::string& path) { return path.substr(path.rfind('\\') + 1); }

// A path through a name that ends in a dot or blank reaches another entry:
// the system drops them.
bool ReachedByName(const std::string& name) { return !name.empty() && name.back() != '.' && name.back() != ' '; }

// The longest path the system's ANSI file functions take.
constexpr std::size_t kLongestPath = 259;

// One call played over a copy of the workspace.
class Play {
public:
    // The three arguments are kept by reference and must outlive the Play; only the workspace is
    // copied.
    Play(const Tree& before, const ListingOrders& orders, const Call& call)
        : before_(before), orders_(orders), call_(call), tree_(before) {}

    int Extended() {
        // A root that does not fit is refused, never cut.
        if (call_.sourceArgumentLength > kLongestPath || call_.destinationArgumentLength > kLongestPath) return 0;
        if (Fold(call_.source) == Fold(call_.destination)) return 0;
        sourceInsideDestination_ = IsBelow(Real(call_.source), Real(call_.destination));
        std::vector<std::string> chain{Fold(Real(call_.source))};
        return Walk(call_.source, chain);
    }

    int Simple() {
        if (!IsFolder(call_.source)) return 0;
        MakeChain(call_.destination);
        CopyFilesOf(call_.source, call_.destination);
        for (const std::string& name : Listed(call_.source)) {
            const std::string from = call_.source + "\\" + name;
            const std::string to = call_.destination + "\\" + name;
            // The suite's subfolder list leaves out a name that would reach another.
            if (IsListedFolder(from) && ReachedByName(name) && MakeChain(to)) CopyFilesOf(from, to);
        }
        return 1;
    }

    const Tree& tree() const { return tree_; }

private:
    // chain: the real folders from the source root down to folder, folded.
    int Walk(const std::string& folder, std::vector<std::string>& chain) {
        if (orders_.count(Fold(Real(folder))) == 0) return 0;
        int result = 1;
        for (const std::string& name : Listed(folder)) {
            const std::string path = folder + "\\" + name;
            if (IsListedFolder(path)) {
                if (!call_.recurse) continue;
                if (!ReachedByName(name) || !Fits(path)) {
                    result = 0;
                } else {
                    // A folder within the destination and one the walk is
                    // already in are passed over; the folders of a source
                    // inside the destination are its own.
                    const std::string real = Fold(Real(path));
                    const bool ownFolder = sourceInsideDestination_ && IsBelow(real, Real(call_.source));
                    if ((IsBelow(real, call_.destination) && !ownFolder) ||
                        std::find(chain.begin(), chain.end(), real) != chain.end())
                        continue;
                    // One whose files would land in the source (through a link
                    // in the destination, or mirrored onto the source itself)
                    // fails; where no file of it fits, nothing lands anywhere.
                    const std::string mirrorText = call_.destination + path.substr(call_.source.size());
                    if (Fits(mirrorText) && IsBelow(Real(mirrorText), Real(call_.source))) {
                        result = 0;
                    } else {
                        chain.push_back(real);
                        result = Walk(path, chain);
                        chain.pop_back();
                    }
                }
            } else {
                if (!Chosen(call_.include, call_.exclude, name)) continue;
                const std::string to = call_.destination + path.substr(call_.source.size());
                if (!ReachedByName(name) || !Fits(path) || !Fits(to)) {
                    result = 0;
                } else {
                    // The chain's outcome shows only in the copy's.
                    MakeChain(Real(ParentOf(to)));
                    result = CopyFile(path, to, call_.failIfExists) ? 1 : 0;
                }
            }
            if (call_.stopOnError && result == 0) return 0;
        }
        return result;
    }

    bool Fits(const std::string& path) const { return call_.workspaceLength + path.size() <= kLongestPath; }

    void CopyFilesOf(const std::string& from, const std::string& to) {
        for (const std::string& name : Listed(from)) {
            if (!IsListedFolder(from + "\\" + name) && ReachedByName(name))
                CopyFile(from + "\\" + name, to + "\\" + name, false);
        }
    }

    // Makes every missing folder of the chain; false when a file stands on it.
    bool MakeChain(const std::string& folder) {
        // Prefixes are taken from the top down: out\a\b gives out, out\a, then the whole path when
        // find returns npos. Folders made before a blocking file is met stay.
        std::size_t end = 0;
        do {
            end = folder.find('\\', end + 1);
            const std::string prefix = folder.substr(0, end);
            const Node* node = Find(prefix);
            if (node == nullptr) {
                tree_[Fold(prefix)] = Node{Spelling(prefix), true, ""};
            } else if (!node->folder) {
                return false;
            }
        } while (end != std::string::npos);
        return true;
    }

    bool CopyFile(const std::string& walkedFrom, const std::string& walkedTo, bool failIfExists) {
        // Either end may run through a link.
        const std::string from = Real(walkedFrom);
        const std::string to = Real(walkedTo);
        const Node* source = Find(from);
        // The parent test is what makes a copy fail after MakeChain met a file in the way, since
        // callers may ignore that outcome.
        if (source == nullptr || Fold(from) == Fold(to) || !IsFolder(ParentOf(to))) return false;
        if (call_.held.count(Fold(to)) != 0) return false;
        const std::string content = source->content;
        if (Node* existing = Find(to)) {
            if (existing->folder || failIfExists) return false;
            // Only the content changes, so an overwritten file keeps its old spelling.
            existing->content = content;
        } else {
            tree_[Fold(to)] = Node{Spelling(to), false, content};
        }
        // Reached only after a successful copy. The file leaves tree_ but not before_, so the walk
        // still comes to it and finds no source.
        if (!call_.signal.empty() && Fold(walkedFrom) == Fold(call_.signal)) tree_.erase(Fold(call_.vanishing));
        return true;
    }

    // A new entry takes the spelling of the existing folder it lands in.
    std::string Spelling(const std::string& path) const {
        const std::string parent = ParentOf(path);
        if (parent.empty()) return path;
        const auto found = tree_.find(Fold(parent));
        return (found != tree_.end() ? found->second.path : parent) + "\\" + NameOf(path);
    }

    const std::vector<std::string>& Listed(const std::string& folder) const {
        // Static, because the function returns a reference that must outlive the call.
        static const std::vector<std::string> none;
        const auto found = orders_.find(Fold(Real(folder)));
        return found != orders_.end() ? found->second : none;
    }

    // Entry kinds as the listing saw them, before anything vanished; a link
    // to a folder is a folder.
    bool IsListedFolder(const std::string& path) const {
        const auto found = before_.find(Fold(path));
        if (found != before_.end()) return found->second.folder;
        const std::string real = Fold(Real(path));
        const auto resolved = before_.find(real);
        // An empty resolved path is the workspace itself, which has no node of its own here but
        // counts as a folder.
        return real.empty() || (resolved != before_.end() && resolved->second.folder);
    }

    // The path with every link on it replaced by the folder it leads to.
    std::string Real(const std::string& path) const {
        std::string real;
        for (std::size_t start = 0; start <= path.size();) {
            std::size_t end = path.find('\\', start);
            if (end == std::string::npos) end = path.size();
            const std::string name = path.substr(start, end - start);
            real = real.empty() ? name : real + "\\" + name;
            const auto found = before_.find(Fold(real));
            if (found != before_.end() && found->second.link) real = found->second.target;
            start = end + 1;
        }
        return real;
    }

    bool IsFolder(const std::string& path) const {
        const auto found = tree_.find(Fold(path));
        return found != tree_.end() && found->second.folder;
    }

    Node* Find(const std::string& path) {
        const auto found = tree_.find(Fold(path));
        return found != tree_.end() ? &found->second : nullptr;
    }

    const Tree& before_;
    const ListingOrders& orders_;
    const Call& call_;
    Tree tree_;
    bool sourceInsideDestination_ = false;
};

}  // namespace

std::string Fold(const std::string& path) {
    std::string folded = path;
    for (char& c : folded) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return folded;
}

bool IsBelow(const std::string& path, const std::string& folder) {
    return !folder.empty() && (Fold(path) == Fold(folder) || Fold(path).rfind(Fold(folder) + "\\", 0) == 0);
}

// Each star run jumps to the first occurrence of the next literal and never backtracks. *.txt thus
// rejects a.b.txt: the dot is found at 1, then T meets B. A blank pattern matches any name.
bool MatchesPattern(const std::string& name, const std::string& pattern) {
    if (pattern == "*") return true;
    const std::string p = UpperCopy(Trimmed(pattern));
    const std::string n = UpperCopy(Trimmed(name));
    if (p.empty()) return true;
    if (n.empty()) return false;
    std::size_t at = 0;
    std::size_t i = 0;
    while (i < p.size()) {
        // A question mark straight after a star is swallowed with it and demands no character, so
        // A*? matches A.
        if (p[i] == '*') {
            while (i < p.size() && IsWildcard(p[i])) ++i;
            if (i == p.size()) return true;
            const std::size_t found = n.find(p[i], at);
            if (found == std::string::npos) return false;
            at = found + 1;
        } else if (at == n.size() || (p[i] != '?' && p[i] != n[at])) {
            return false;
        } else {
            ++at;
        }
        ++i;
    }
    // Leftover characters of the name mean no match: A does not match AB.
    return at == n.size();
}

std::vector<std::string> ListTokens(const std::string& list) {
    std::vector<std::string> tokens;
    std::size_t at = 0;
    while (at < list.size()) {
        std::size_t end = list.find_first_of(";,", at);
        if (end == std::string::npos) end = list.size();
        tokens.push_back(list.substr(at, end - at));
        // A separator at the end adds no empty token: "a;" gives one token, while "a;;b" gives
        // three, and the empty middle one matches every name.
        at = end < list.size() ? end + 1 : end;
    }
    return tokens;
}

bool Chosen(const std::optional<std::string>& include, const std::optional<std::string>& exclude,
            const std::string& name) {
    // An absent include list admits all names, but a present list without tokens admits none.
    // Exclusion wins over inclusion.
    if (include && !AnyTokenMatches(*include, name)) return false;
    return !(exclude && AnyTokenMatches(*exclude, name));
}

Outcome Expect(const Tree& before, const ListingOrders& orders, const Call& call) {
    Play play(before, orders, call);
    Outcome outcome;
    outcome.result = call.extended ? play.Extended() : play.Simple();
    outcome.workspace = play.tree();
    return outcome;
}

}  // namespace vozora_test
