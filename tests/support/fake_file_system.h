// A file system in memory that answers the tree copy's questions as Windows
// documents them, including what Wine never does here: trailing dots and
// blanks dropped from every name, letter case ignored, 8.3 short names,
// junctions and symbolic links, folders that cannot be opened, listed or
// asked their attributes, final paths that fail, two spellings of one share,
// names the ANSI code page cannot hold. Paths of 260 characters or more are
// refused, as the ANSI file functions refuse them. Free of <windows.h>.
#ifndef VOZORA_TESTS_SUPPORT_FAKE_FILE_SYSTEM_H
#define VOZORA_TESTS_SUPPORT_FAKE_FILE_SYSTEM_H

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/files/file_system.h"

namespace vozora_test {

// Errors as the system reports them.
constexpr unsigned long kErrorInvalidFunction = 1;
constexpr unsigned long kErrorPathNotFound = 3;
constexpr unsigned long kErrorAccessDenied = 5;

class FakeFileSystem final : public vozora::FileSystem {
public:
    // Drive C: alone, current directory C:\.
    FakeFileSystem();
    ~FakeFileSystem() override;
    FakeFileSystem(const FakeFileSystem&) = delete;
    FakeFileSystem& operator=(const FakeFileSystem&) = delete;

    // A volume at root ("D:" or "\\server\share").
    void AddVolume(const std::string& root, std::uint32_t serial);
    // Another spelling of a volume's root, reaching the same folders
    // ("\\server.domain\share" for "\\server\share").
    void AddSpelling(const std::string& spelling, const std::string& root);
    // Every final path on the volume at root fails with error.
    void FailFinalPaths(const std::string& root, unsigned long error);
    // Final paths on the volume at root come back with padding: long names
    // that the system puts before the path, for a path of length characters.
    void PadFinalPaths(const std::string& root, std::size_t length);

    void SetCurrentDirectory(const std::string& path) { current_ = path; }
    void MakeFolder(const std::string& path);
    void WriteFile(const std::string& path, const std::string& content);
    // An entry of exactly that name in the folder at parent, as "\\?\" makes
    // one whose name ends in a dot or blank.
    void MakeVerbatim(const std::string& parent, const std::string& name, bool folder);
    // A junction or directory symbolic link at path to the folder at target.
    void MakeLink(const std::string& path, const std::string& target);
    // The entry at path gets a short name too.
    void SetShortName(const std::string& path, const std::string& shortName);
    // The entry at path, whose name the code page cannot hold, is listed as
    // listedAs and cannot be reached by that text.
    void HoldNameBeyondCodePage(const std::string& path, const std::string& listedAs);
    enum Refusal { kOpen = 1, kList = 2, kAttributes = 4 };
    // The system refuses these questions about the entry at path.
    void Refuse(const std::string& path, int refusals);

    // What lies below the folder at path: "name" for a file with its
    // content, "name\" for a folder, "name\ -> target" for a link, by the
    // names as stored; links are not followed.
    std::map<std::string, std::string> Below(const std::string& path) const;
    // Where path leads, as "\\?\SERIAL\path on the volume" in stored names;
    // empty when it leads nowhere.
    std::string Where(const std::string& path) const;
    // The content of the file at where (as Where gives it), kFolder for a
    // folder, empty for nothing.
    static constexpr const char* kFolder = "<folder>";
    std::string ContentAt(const std::string& where) const;
    // What the calls listed and wrote, each as Where gives it.
    const std::vector<std::string>& listed() const { return listed_; }
    const std::vector<std::string>& written() const { return written_; }
    // Both in the order they happened, 'L' for a listing, 'W' for a write.
    const std::vector<std::pair<char, std::string>>& events() const { return events_; }
    // How many final paths were asked.
    int finalPathQuestions() const { return finalPathQuestions_; }

    bool CurrentDirectory(char* buffer, std::size_t capacity) override;
    bool CompletePath(const char* path, char* completed, std::size_t capacity) override;
    vozora::FolderKind KindOf(const char* path) override;
    vozora::OpenAnswer FinalPath(const char* path, char* final, std::size_t capacity, unsigned long& error) override;
    vozora::OpenAnswer VolumePath(const char* path, std::uint32_t& serial, char* relative,
                                  std::size_t capacity) override;
    bool List(const char* folder, vozora::ListingVisitor& visitor) override;
    bool CopyOneFile(const char* from, const char* to, bool failIfExists) override;
    bool MakeFolders(const char* folder) override;

    struct Node;
    struct Volume;

private:
    // Where a lookup ends: the node and the spelling of the volume's root
    // by which it was reached.
    struct Found {
        Node* node = nullptr;
        std::string spelling;
        // What the system refuses about the node or a link on the way.
        int refusals = 0;
    };
    std::string Completed(const std::string& path) const;
    Found Find(const std::string& path, bool followLast) const;
    // What path leads to; throws when nothing does.
    Node* Existing(const std::string& path, bool followLast) const;
    Node* Parent(const std::string& path, std::string& name, std::string& spelling);
    Node* Make(const std::string& path, bool folder);
    std::string WhereNode(const Node* node) const;

    std::vector<std::unique_ptr<Volume>> volumes_;
    std::map<std::string, std::pair<Volume*, std::string>> spellings_;
    std::string current_ = "C:\\";
    std::vector<std::string> listed_;
    std::vector<std::string> written_;
    std::vector<std::pair<char, std::string>> events_;
    int finalPathQuestions_ = 0;
};

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_FAKE_FILE_SYSTEM_H
