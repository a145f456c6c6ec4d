#include "tests/support/fake_file_system.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace vozora_test {

struct FakeFileSystem::Node {
    std::string name;
    std::string shortName;
    // Set for a name the code page cannot hold: the text it is listed by.
    std::string listedAs;
    bool beyondCodePage = false;
    bool folder = false;
    bool link = false;
    std::string target;
    std::string content;
    int refusals = 0;
    Node* parent = nullptr;
    Volume* volume = nullptr;
    std::vector<std::unique_ptr<Node>> children;
};

struct FakeFileSystem::Volume {
    std::string root;
    std::uint32_t serial = 0;
    unsigned long finalPathError = 0;
    std::size_t paddedLength = 0;
    Node top;
};

namespace {

constexpr std::size_t kRefusedLength = 260;
constexpr int kMostLinks = 32;

std::string Folded(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> names(1);
    for (char c : path) {
        if (c == '\\') {
            names.emplace_back();
        } else {
            names.back() += c;
        }
    }
    return names;
}

// The system drops a name's trailing dots and blanks.
std::string Dropped(std::string name) {
    if (name == "." || name == "..") return name;
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
    return name;
}

// The root of a completed path ("C:" or "\\server\share") and the names after it.
bool SplitRoot(const std::string& path, std::string& root, std::vector<std::string>& names) {
    std::vector<std::string> all = Split(path);
    std::size_t first = 1;
    if (path.rfind("\\\\", 0) == 0) {
        if (all.size() < 4) return false;
        root = "\\\\" + all[2] + "\\" + all[3];
        first = 4;
    } else if (path.size() >= 2 && path[1] == ':') {
        root = path.substr(0, 2);
    } else {
        return false;
    }
    names.assign(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
    return true;
}

bool Fits(const std::string& text, char* buffer, std::size_t capacity) {
    if (text.size() >= capacity) return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

}  // namespace

FakeFileSystem::FakeFileSystem() { AddVolume("C:", 0xC0C0C0C0); }

FakeFileSystem::~FakeFileSystem() = default;

void FakeFileSystem::AddVolume(const std::string& root, std::uint32_t serial) {
    volumes_.push_back(std::make_unique<Volume>());
    Volume& volume = *volumes_.back();
    volume.root = root;
    volume.serial = serial;
    volume.top.folder = true;
    volume.top.volume = &volume;
    spellings_[Folded(root)] = {&volume, root};
}

void FakeFileSystem::AddSpelling(const std::string& spelling, const std::string& root) {
    spellings_[Folded(spelling)] = {spellings_.at(Folded(root)).first, spelling};
}

void FakeFileSystem::FailFinalPaths(const std::string& root, unsigned long error) {
    spellings_.at(Folded(root)).first->finalPathError = error;
}

void FakeFileSystem::PadFinalPaths(const std::string& root, std::size_t length) {
    spellings_.at(Folded(root)).first->paddedLength = length;
}

std::string FakeFileSystem::Completed(const std::string& path) const {
    std::string full;
    if (path.rfind("\\\\", 0) == 0 || (path.size() >= 3 && path[1] == ':' && path[2] == '\\')) {
        full = path;
    } else if (path.size() >= 2 && path[1] == ':') {
        // A drive's own current directory is its root unless it is the
        // process's drive.
        const bool current = Folded(path.substr(0, 2)) == Folded(current_.substr(0, 2));
        full = (current ? current_ : path.substr(0, 2)) + "\\" + path.substr(2);
    } else if (!path.empty() && path[0] == '\\') {
        full = current_.substr(0, 2) + path;
    } else {
        full = current_ + "\\" + path;
    }
    std::string root;
    std::vector<std::string> names;
    if (!SplitRoot(full, root, names)) return "";
    std::vector<std::string> kept;
    for (const std::string& name : names) {
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            if (!kept.empty()) kept.pop_back();
            continue;
        }
        kept.push_back(name);
    }
    // Only the last name loses its trailing dots and blanks here.
    if (!kept.empty()) kept.back() = Dropped(kept.back());
    if (!kept.empty() && kept.back().empty()) kept.pop_back();
    std::string completed = root;
    for (const std::string& name : kept) completed += "\\" + name;
    return kept.empty() && root.size() == 2 ? completed + "\\" : completed;
}

FakeFileSystem::Found FakeFileSystem::Find(const std::string& path, bool followLast) const {
    Found found;
    std::string text = Completed(path);
    for (int links = 0; links < kMostLinks; ++links) {
        std::string root;
        std::vector<std::string> names;
        if (!SplitRoot(text, root, names)) return Found{};
        const auto spelling = spellings_.find(Folded(root));
        if (spelling == spellings_.end()) return Found{};
        Node* node = &spelling->second.first->top;
        found.spelling = spelling->second.second;
        bool redirected = false;
        for (std::size_t at = 0; at < names.size(); ++at) {
            const std::string name = Folded(Dropped(names[at]));
            if (name.empty()) continue;
            Node* next = nullptr;
            for (const auto& child : node->children) {
                if ((!child->beyondCodePage && Folded(child->name) == name) ||
                    (!child->shortName.empty() && Folded(child->shortName) == name))
                    next = child.get();
            }
            if (next == nullptr || (!node->folder && !node->link)) return Found{};
            node = next;
            if (node->link && (at + 1 < names.size() || followLast)) {
                found.refusals |= node->refusals & (kOpen | kList);
                std::string rest = node->target;
                for (std::size_t after = at + 1; after < names.size(); ++after) rest += "\\" + names[after];
                text = rest;
                redirected = true;
                break;
            }
        }
        if (!redirected) {
            found.node = node;
            found.refusals |= node->refusals;
            return found;
        }
    }
    return Found{};
}

FakeFileSystem::Node* FakeFileSystem::Parent(const std::string& path, std::string& name, std::string& spelling) {
    const std::string completed = Completed(path);
    const std::size_t slash = completed.rfind('\\');
    if (slash == std::string::npos) return nullptr;
    name = Dropped(completed.substr(slash + 1));
    const Found parent = Find(completed.substr(0, slash == 2 ? 3 : slash), true);
    spelling = parent.spelling;
    return parent.node != nullptr && parent.node->folder && !name.empty() ? parent.node : nullptr;
}

FakeFileSystem::Node* FakeFileSystem::Make(const std::string& path, bool folder) {
    std::string name;
    std::string spelling;
    Node* parent = Parent(path, name, spelling);
    if (parent == nullptr) throw std::logic_error("no folder to make " + path + " in");
    for (const auto& child : parent->children) {
        if (!child->beyondCodePage && Folded(child->name) == Folded(name)) return child.get();
    }
    parent->children.push_back(std::make_unique<Node>());
    Node* node = parent->children.back().get();
    node->name = name;
    node->folder = folder;
    node->parent = parent;
    node->volume = parent->volume;
    return node;
}

void FakeFileSystem::MakeFolder(const std::string& path) {
    std::string root;
    std::vector<std::string> names;
    if (!SplitRoot(Completed(path), root, names)) throw std::logic_error("no root in " + path);
    std::string at = root;
    for (const std::string& name : names) {
        if (name.empty()) continue;
        at += "\\" + name;
        if (Find(at, true).node == nullptr) Make(at, true);
    }
}

void FakeFileSystem::WriteFile(const std::string& path, const std::string& content) {
    const std::string completed = Completed(path);
    MakeFolder(completed.substr(0, completed.rfind('\\')));
    Make(completed, false)->content = content;
}

FakeFileSystem::Node* FakeFileSystem::Existing(const std::string& path, bool followLast) const {
    Node* node = Find(path, followLast).node;
    if (node == nullptr) throw std::logic_error("nothing at " + path);
    return node;
}

void FakeFileSystem::MakeVerbatim(const std::string& parent, const std::string& name, bool folder) {
    Node* at = Existing(parent, true);
    at->children.push_back(std::make_unique<Node>());
    Node* node = at->children.back().get();
    node->name = name;
    node->folder = folder;
    node->parent = at;
    node->volume = at->volume;
}

void FakeFileSystem::MakeLink(const std::string& path, const std::string& target) {
    Node* node = Make(path, false);
    node->link = true;
    node->target = Completed(target);
}

void FakeFileSystem::SetShortName(const std::string& path, const std::string& shortName) {
    Existing(path, false)->shortName = shortName;
}

void FakeFileSystem::HoldNameBeyondCodePage(const std::string& path, const std::string& listedAs) {
    Node* node = Existing(path, false);
    node->beyondCodePage = true;
    node->listedAs = listedAs;
}

void FakeFileSystem::Refuse(const std::string& path, int refusals) { Existing(path, false)->refusals |= refusals; }

std::string FakeFileSystem::WhereNode(const Node* node) const {
    std::string relative;
    for (const Node* at = node; at->parent != nullptr; at = at->parent) relative = "\\" + at->name + relative;
    char serial[16];
    std::snprintf(serial, sizeof serial, "%08X", static_cast<unsigned>(node->volume->serial));
    return "\\\\?\\" + std::string(serial) + relative;
}

std::string FakeFileSystem::Where(const std::string& path) const {
    const Found found = Find(path, true);
    return found.node != nullptr ? WhereNode(found.node) : "";
}

std::string FakeFileSystem::ContentAt(const std::string& where) const {
    for (const auto& volume : volumes_) {
        char serial[16];
        std::snprintf(serial, sizeof serial, "\\\\?\\%08X", static_cast<unsigned>(volume->serial));
        if (where.rfind(serial, 0) != 0) continue;
        const Node* node = &volume->top;
        for (const std::string& name : Split(where.substr(std::strlen(serial)))) {
            if (name.empty()) continue;
            const Node* next = nullptr;
            for (const auto& child : node->children) {
                if (child->name == name) next = child.get();
            }
            if (next == nullptr) return "";
            node = next;
        }
        return node->folder ? kFolder : node->content;
    }
    return "";
}

std::map<std::string, std::string> FakeFileSystem::Below(const std::string& path) const {
    std::map<std::string, std::string> below;
    const Found found = Find(path, true);
    if (found.node == nullptr) return below;
    struct Collect {
        static void Into(const Node& folder, const std::string& prefix, std::map<std::string, std::string>& out) {
            for (const auto& child : folder.children) {
                const std::string name = prefix + child->name;
                if (child->link) {
                    out[name + "\\"] = "-> " + child->target;
                } else if (child->folder) {
                    out[name + "\\"] = "";
                    Into(*child, name + "\\", out);
                } else {
                    out[name] = child->content;
                }
            }
        }
    };
    Collect::Into(*found.node, "", below);
    return below;
}

bool FakeFileSystem::CurrentDirectory(char* buffer, std::size_t capacity) { return Fits(current_, buffer, capacity); }

bool FakeFileSystem::CompletePath(const char* path, char* completed, std::size_t capacity) {
    if (std::strlen(path) >= kRefusedLength) return false;
    const std::string text = Completed(path);
    return !text.empty() && Fits(text, completed, capacity);
}

vozora::FolderKind FakeFileSystem::KindOf(const char* path) {
    if (std::strlen(path) >= kRefusedLength) return vozora::FolderKind::kUnknown;
    const Found found = Find(path, false);
    if (found.node == nullptr) return vozora::FolderKind::kMissing;
    if ((found.node->refusals & kAttributes) != 0) return vozora::FolderKind::kUnknown;
    return found.node->link ? vozora::FolderKind::kReparsePoint : vozora::FolderKind::kPlain;
}

vozora::OpenAnswer FakeFileSystem::FinalPath(const char* path, char* final, std::size_t capacity,
                                             unsigned long& error) {
    ++finalPathQuestions_;
    if (std::strlen(path) >= kRefusedLength) return vozora::OpenAnswer::kMissing;
    const Found found = Find(path, true);
    if (found.node == nullptr) return vozora::OpenAnswer::kMissing;
    if ((found.refusals & kOpen) != 0) return vozora::OpenAnswer::kUnopened;
    const Volume& volume = *found.node->volume;
    if (volume.finalPathError != 0) {
        error = volume.finalPathError;
        return vozora::OpenAnswer::kUnnamed;
    }
    std::string relative;
    for (const Node* at = found.node; at->parent != nullptr; at = at->parent) relative = "\\" + at->name + relative;
    const bool share = found.spelling.rfind("\\\\", 0) == 0;
    std::string text = (share ? "\\\\?\\UNC\\" + found.spelling.substr(2) : "\\\\?\\" + found.spelling) +
                       (relative.empty() ? "\\" : relative);
    if (volume.paddedLength > text.size())
        text.insert(4 + found.spelling.size() + 1, volume.paddedLength - text.size(), 'p');
    if (!Fits(text, final, capacity)) {
        error = 122;
        return vozora::OpenAnswer::kUnnamed;
    }
    return vozora::OpenAnswer::kNamed;
}

vozora::OpenAnswer FakeFileSystem::VolumePath(const char* path, std::uint32_t& serial, char* relative,
                                              std::size_t capacity) {
    if (std::strlen(path) >= kRefusedLength) return vozora::OpenAnswer::kMissing;
    const Found found = Find(path, true);
    if (found.node == nullptr) return vozora::OpenAnswer::kMissing;
    if ((found.refusals & kOpen) != 0) return vozora::OpenAnswer::kUnopened;
    std::string text;
    for (const Node* at = found.node; at->parent != nullptr; at = at->parent) text = "\\" + at->name + text;
    if (!Fits(text.empty() ? "\\" : text, relative, capacity)) return vozora::OpenAnswer::kUnnamed;
    serial = found.node->volume->serial;
    return vozora::OpenAnswer::kNamed;
}

bool FakeFileSystem::List(const char* folder, vozora::ListingVisitor& visitor) {
    if (std::strlen(folder) + 4 >= kRefusedLength) return false;
    const Found found = Find(folder, true);
    Node* node = found.node;
    if (node == nullptr || !node->folder || (found.refusals & (kList | kOpen)) != 0) return false;
    listed_.push_back(WhereNode(node));
    events_.emplace_back('L', listed_.back());
    std::vector<const Node*> entries;
    for (const auto& child : node->children) entries.push_back(child.get());
    if (node->parent != nullptr) {
        for (const char* dots : {".", ".."}) {
            if (!visitor.Visit(vozora::ListedEntry{dots, true, false, true})) return true;
        }
    }
    for (const Node* child : entries) {
        const std::string name = child->beyondCodePage ? child->listedAs : child->name;
        // By a path the system would reach another name.
        const bool held = !child->beyondCodePage && Dropped(child->name) == child->name;
        // Junctions and directory links are listed as folders.
        const bool isFolder = child->folder || child->link;
        if (!visitor.Visit(vozora::ListedEntry{name.c_str(), isFolder, child->link, held})) return true;
    }
    return true;
}

bool FakeFileSystem::CopyOneFile(const char* from, const char* to, bool failIfExists) {
    if (std::strlen(from) >= kRefusedLength || std::strlen(to) >= kRefusedLength) return false;
    const Found source = Find(from, true);
    if (source.node == nullptr || source.node->folder || source.node->link) return false;
    std::string name;
    std::string spelling;
    Node* parent = Parent(to, name, spelling);
    if (parent == nullptr) return false;
    Node* existing = nullptr;
    for (const auto& child : parent->children) {
        if ((!child->beyondCodePage && Folded(child->name) == Folded(name)) ||
            (!child->shortName.empty() && Folded(child->shortName) == Folded(name)))
            existing = child.get();
    }
    if (existing != nullptr && (existing->folder || existing->link || failIfExists || existing == source.node))
        return false;
    const std::string content = source.node->content;
    if (existing == nullptr) {
        parent->children.push_back(std::make_unique<Node>());
        existing = parent->children.back().get();
        existing->name = name;
        existing->parent = parent;
        existing->volume = parent->volume;
    }
    existing->content = content;
    written_.push_back(WhereNode(existing));
    events_.emplace_back('W', written_.back());
    return true;
}

bool FakeFileSystem::MakeFolders(const char* folder) {
    if (std::strlen(folder) >= kRefusedLength) return false;
    const std::string completed = Completed(folder);
    if (completed.empty()) return false;
    std::string root;
    std::vector<std::string> names;
    if (!SplitRoot(completed, root, names)) return false;
    std::string path = root;
    for (const std::string& name : names) {
        path += "\\" + name;
        const Found found = Find(path, true);
        if (found.node != nullptr) {
            if (!found.node->folder) return false;
            continue;
        }
        std::string last;
        std::string spelling;
        Node* parent = Parent(path, last, spelling);
        if (parent == nullptr) return false;
        parent->children.push_back(std::make_unique<Node>());
        Node* made = parent->children.back().get();
        made->name = last;
        made->folder = true;
        made->parent = parent;
        made->volume = parent->volume;
        written_.push_back(WhereNode(made));
        events_.emplace_back('W', written_.back());
    }
    return true;
}

}  // namespace vozora_test
