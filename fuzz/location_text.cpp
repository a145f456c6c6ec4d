// The path text of the tree copy's locations against a simple reference that
// splits paths into names: a path is within itself and within each of its
// ancestors, never within a sibling; within and the shared folder give what
// the names give; cutting the last name leaves an ancestor and the cut text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "src/files/location_text.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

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

bool ReferenceWithin(const std::string& inner, const std::string& outer) {
    const std::vector<std::string> in = Split(Folded(inner));
    const std::vector<std::string> out = Split(Folded(outer));
    if (out.size() > in.size()) return false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (in[i] != out[i]) return false;
    }
    return true;
}

bool IsDrive(const std::string& name) {
    const char letter = Folded(name.substr(0, 1))[0];
    return name.size() == 2 && letter >= 'A' && letter <= 'Z' && name[1] == ':';
}

std::size_t ReferenceShared(const std::string& a, const std::string& b) {
    const std::vector<std::string> left = Split(Folded(a));
    const std::vector<std::string> right = Split(Folded(b));
    if (!IsDrive(left[0]) || left[0] != right[0]) return 0;
    std::size_t length = 2;
    for (std::size_t i = 1; i < left.size() && i < right.size() && left[i] == right[i]; ++i)
        length += 1 + left[i].size();
    return length;
}

// An exact-size heap copy, so that reading past the terminator is caught.
std::unique_ptr<char[]> Exact(const std::string& text) {
    std::unique_ptr<char[]> copy(new char[text.size() + 1]);
    std::memcpy(copy.get(), text.c_str(), text.size() + 1);
    return copy;
}

bool Within(const std::string& inner, const std::string& outer) {
    return vozora::PathWithin(Exact(inner).get(), Exact(outer).get());
}

void CheckPath(const std::string& path) {
    Check(Within(path, path));
    Check(vozora::SamePath(Exact(path).get(), Exact(Folded(path)).get()));
    for (std::size_t at = path.find('\\'); at != std::string::npos; at = path.find('\\', at + 1)) {
        const std::string ancestor = path.substr(0, at);
        Check(Within(path, ancestor));
        Check(!Within(ancestor, path));
        // The next name of the path, changed, is a sibling of it.
        const std::size_t end = path.find('\\', at + 1);
        const std::string next = path.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        for (const std::string& other : {next + "x", next.empty() ? std::string("y") : next.substr(1)}) {
            if (Folded(other) == Folded(next)) continue;
            Check(!Within(path, ancestor + "\\" + other));
        }
    }

    const auto copy = Exact(path);
    std::size_t tail = 0;
    if (vozora::CutLastName(copy.get(), tail)) {
        const std::string cut = copy.get();
        Check(tail < path.size() && path[tail] == '\\');
        Check(Within(path, path.substr(0, tail)));
        Check(cut == path.substr(0, tail) || cut == path.substr(0, tail + 1));
        Check(path.substr(tail + 1) == vozora::LastName(Exact(path).get()));
        Check(path.find('\\', tail + 1) == std::string::npos);
    } else {
        Check(path == copy.get());
    }
}

}  // namespace

// The input is two paths parted by its first NUL.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string a = input.substr(0, nul);
    const std::string b = nul == std::string::npos ? a : input.substr(nul + 1);
    if (b.find('\0') != std::string::npos) return 0;
    CheckPath(a);
    CheckPath(b);
    Check(Within(a, b) == ReferenceWithin(a, b));
    Check(vozora::SharedFolderLength(Exact(a).get(), Exact(b).get()) == ReferenceShared(a, b));
    return 0;
}
