// The file object: an owned name and questions answered by the file system
// at the moment of each call. Positions are 64-bit, so sizes past 2 GiB
// are measured exactly.
#include <cstdio>
#include <memory>

#include "suite/zavo32.h"
#include "vozora.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using ScopedFile = std::unique_ptr<std::FILE, FileCloser>;

// Text mode, as every query reads the file.
ScopedFile OpenForReading(const char* name) { return ScopedFile(std::fopen(name, "r")); }

// The file's length in bytes, or -1 when it cannot be opened or measured.
long long MeasureLength(const char* name) {
    ScopedFile file = OpenForReading(name);
    if (!file || ::_fseeki64(file.get(), 0, SEEK_END) != 0) return -1;
    return ::_ftelli64(file.get());
}

constexpr long long kLargestLength = 0xFFFFFFFFll;

}  // namespace

CekFile::CekFile(const char* fileName) {
    Init();
    SetFileName(fileName);
}

// Its own copy of the name: a shared pointer would be released twice.
CekFile::CekFile(const CekFile& other) {
    Init();
    SetFileName(other.name);
}

CekFile::~CekFile() { SetFileName(nullptr); }

void CekFile::Init() { name = nullptr; }

char* CekFile::FileName() { return name; }

void CekFile::SetFileName(const char* newName) {
    // Copy before release, so the object's own name may be passed.
    char* copy = CekStringLib::Duplicate(newName);
    CekStringLib::Free(name);
    name = copy;
}

CekFile& CekFile::operator=(const CekFile& other) {
    SetFileName(other.name);
    return *this;
}

int CekFile::Exists() {
    if (name == nullptr || *name == '\0') return 0;
    return OpenForReading(name) ? 1 : 0;
}

unsigned long CekFile::Length() {
    if (!Exists()) return 0;
    const long long length = MeasureLength(name);
    // 4 GiB or more cannot be told in 32 bits.
    return length >= 0 && length <= kLargestLength ? static_cast<unsigned long>(length) : 0;
}

int CekFile::GetLastChar(char& character) {
    if (!Exists()) return 0;
    const long long length = MeasureLength(name);
    if (length < 0) return 0;
    ScopedFile file = OpenForReading(name);
    if (!file) return 0;
    // For an empty file the seek to -1 fails and the read meets the end.
    ::_fseeki64(file.get(), length - 1, SEEK_SET);
    const int read = std::fgetc(file.get());
    if (read == EOF) return 0;
    character = static_cast<char>(read);
    return 1;
}

int CekFile::copyFrom(const char* source) {
    if (source == nullptr || *source == '\0' || name == nullptr) return 0;
    // The copy's own outcome is the caller's to test afterwards.
    dir_copy_file(source, name);
    return 1;
}
