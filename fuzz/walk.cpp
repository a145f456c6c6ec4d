// The tree copy's walk on random trees of a file system that answers as
// Windows documents: names the system shortens, short names, links into the
// source, the destination and above them, names beyond the code page,
// folders that cannot be opened, listed or asked their attributes, volumes
// whose final paths fail and a share of two spellings. Whatever the tree and
// the roots, the walk never writes inside its source, never lists a folder
// within its destination (but the source's own, when the source lies there)
// or one it has written into, writes no file twice, and every file it writes
// holds the content of a source file of the same name.
//   VOZORA_FUZZ_WALK_SHOW  set: print each input's call and tree (to replay
//                          a kept input with the tree it drew)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "src/files/tree_walk.h"
#include "tests/support/fake_file_system.h"

namespace {

// Names the broken property before it aborts.
#define CHECK(condition)                                                          \
    do {                                                                          \
        if (!(condition)) {                                                       \
            std::fprintf(stderr, "broken: %s (line %d)\n", #condition, __LINE__); \
            std::abort();                                                         \
        }                                                                         \
    } while (false)

std::string Folded(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

bool Within(const std::string& inner, const std::string& outer) {
    return !outer.empty() && (Folded(inner) == Folded(outer) || Folded(inner).rfind(Folded(outer) + "\\", 0) == 0);
}

std::string LastName(const std::string& path) { return path.substr(path.rfind('\\') + 1); }

// The input, read a byte at a time; zeros once it runs out.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    unsigned Next() { return at_ < size_ ? data_[at_++] : 0u; }
    unsigned Below(unsigned n) { return Next() % n; }
    bool More() const { return at_ < size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

const char* const kNames[] = {"a", "b", "out", "OUT", "src", "s", "t", "x.txt", "X.TXT", "long-name", "m", "up"};
// What a name can be made into: itself, with a trailing dot or blank.
const char* const kTails[] = {"", "", "", ".", " "};

// The folders the random tree is drawn in, and the roots it draws.
const char* const kFolders[] = {"C:\\w",         "C:\\w\\src", "C:\\w\\out",          "C:\\w\\src\\s",
                                "C:\\w\\out\\s", "D:\\d",      "\\\\server\\share\\q"};
const char* const kRoots[] = {
    "C:\\w\\src",  "C:\\w\\out",      "C:\\w\\out\\s",        "C:\\w\\src\\out",
    "c:\\W\\SRC",  "C:\\w\\LONG-N~1", "C:\\w\\src\\up\\out",  "D:\\d",
    "D:\\d\\out",  "C:\\toD\\d",      "\\\\server\\share\\q", "\\\\server.example.com\\share\\q\\out",
    "C:\\w\\src.", "C:\\w\\new"};

void DrawTree(Bytes& bytes, vozora_test::FakeFileSystem& system, std::vector<std::string>& folders) {
    system.AddVolume("D:", 0xD0D0D0D0);
    system.AddVolume("\\\\server\\share", 0x5A5A5A5A);
    system.AddSpelling("\\\\server.example.com\\share", "\\\\server\\share");
    if (bytes.Below(2) == 1) system.FailFinalPaths("D:", 1 + bytes.Below(5));
    for (const char* folder : kFolders) {
        system.MakeFolder(folder);
        folders.push_back(folder);
    }
    system.MakeFolder("C:\\w\\long-name");
    system.SetShortName("C:\\w\\long-name", "LONG-N~1");
    system.MakeLink("C:\\toD", "D:\\");
    for (unsigned n = bytes.Below(24); n > 0 && bytes.More(); --n) {
        const std::string parent = folders[bytes.Below(static_cast<unsigned>(folders.size()))];
        const std::string name = std::string(kNames[bytes.Below(12)]) + kTails[bytes.Below(5)];
        const std::string path = parent + "\\" + name;
        // A folder whose name went beyond the code page is out of reach.
        if (system.ContentAt(system.Where(parent)) != vozora_test::FakeFileSystem::kFolder ||
            !system.Where(path).empty())
            continue;
        switch (bytes.Below(8)) {
            case 0:
            case 1:
                if (name.back() == '.' || name.back() == ' ') {
                    system.MakeVerbatim(parent, name, true);
                } else {
                    system.MakeFolder(path);
                    folders.push_back(path);
                }
                break;
            case 2:
                system.MakeLink(path, folders[bytes.Below(static_cast<unsigned>(folders.size()))]);
                break;
            default:
                if (name.back() == '.' || name.back() == ' ') {
                    system.MakeVerbatim(parent, name, false);
                } else {
                    system.WriteFile(path, "file " + name);
                }
                break;
        }
        const std::string made = system.Where(path);
        if (made.empty()) continue;
        switch (bytes.Below(16)) {
            case 0:
                system.Refuse(path, static_cast<int>(1 + bytes.Below(7)));
                break;
            case 1:
                // Listed as a name of its folder that it is not.
                system.HoldNameBeyondCodePage(path, kNames[bytes.Below(12)]);
                break;
            default:
                break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    vozora_test::FakeFileSystem system;
    std::vector<std::string> folders;
    const std::string source = kRoots[bytes.Below(14)];
    const std::string destination = kRoots[bytes.Below(14)];
    const unsigned flags = bytes.Next();
    DrawTree(bytes, system, folders);

    const std::string sourceWhere = system.Where(source);
    if (std::getenv("VOZORA_FUZZ_WALK_SHOW") != nullptr) {
        std::fprintf(stderr, "CopyTreeEx(%s, %s, flags %u)\n", source.c_str(), destination.c_str(), flags & 7);
        for (const auto& entry : system.Below("C:\\"))
            std::fprintf(stderr, "  C:\\%s %s\n", entry.first.c_str(), entry.second.c_str());
        for (const auto& entry : system.Below("D:\\"))
            std::fprintf(stderr, "  D:\\%s %s\n", entry.first.c_str(), entry.second.c_str());
    }
    const int result = vozora::CopyTreeWith(system, source.c_str(), destination.c_str(), nullptr, nullptr,
                                            (flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0);
    CHECK(result == 0 || result == 1);
    const std::string destinationWhere = system.Where(destination);
    for (std::size_t i = 0; i < system.written().size(); ++i) {
        const std::string& written = system.written()[i];
        for (std::size_t j = 0; j < i; ++j) CHECK(Folded(system.written()[j]) != Folded(written));
        const std::string content = system.ContentAt(written);
        const bool folder = content == vozora_test::FakeFileSystem::kFolder;
        // Without recursion only the source's own files are read, and a
        // folder below it may take the copies.
        if ((flags & 1) != 0) {
            CHECK(!Within(written, sourceWhere));
        } else if (!folder) {
            CHECK(Folded(written.substr(0, written.rfind('\\'))) != Folded(sourceWhere));
        }
        // A file written holds a source file's content, and that file's name.
        if (folder) continue;
        CHECK(content.rfind("file ", 0) == 0);
        CHECK(Folded(content.substr(5)) == Folded(LastName(written)));
    }
    // No folder is listed after the walk wrote into it, outside the
    // destination (and the folders made on the way to it).
    std::vector<std::string> writtenInto;
    for (const auto& event : system.events()) {
        if (event.first == 'L') {
            for (const std::string& folder : writtenInto) CHECK(Folded(folder) != Folded(event.second));
        } else if (!Within(event.second, destinationWhere) && !Within(destinationWhere, event.second)) {
            writtenInto.push_back(event.second.substr(0, event.second.rfind('\\')));
        }
    }
    for (const std::string& listed : system.listed()) {
        if (Within(listed, destinationWhere))
            CHECK(Within(listed, sourceWhere) && Within(sourceWhere, destinationWhere));
    }
    return 0;
}
