#include "tests/support/wide_names.h"

#include <stdexcept>

#include "platform/windows_support.h"

namespace vozora_test {

std::wstring Verbatim(const std::string& folder, const std::wstring& name) {
    wchar_t wide[MAX_PATH];
    if (::MultiByteToWideChar(CP_ACP, 0, folder.c_str(), -1, wide, MAX_PATH) == 0)
        throw std::runtime_error("cannot widen " + folder);
    return L"\\\\?\\" + std::wstring(wide) + (name.empty() ? L"" : L"\\" + name);
}

void MakeWideFile(const std::string& folder, const std::wstring& name, const std::string& content) {
    const vozora::ScopedFileHandle file(
        ::CreateFileW(Verbatim(folder, name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD written = 0;
    if (!file || !::WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr) ||
        written != content.size())
        throw std::runtime_error("cannot write a wide name in " + folder);
}

void MakeWideFolder(const std::string& folder, const std::wstring& name) {
    if (!::CreateDirectoryW(Verbatim(folder, name).c_str(), nullptr))
        throw std::runtime_error("cannot make a wide folder in " + folder);
}

std::vector<std::wstring> WideListingOrder(const std::string& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    vozora::ScopedFindHandle listing(::FindFirstFileW(Verbatim(folder, L"*").c_str(), &entry));
    if (!listing) return names;
    do {
        const std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..") names.push_back(name);
    } while (::FindNextFileW(listing.get(), &entry));
    return names;
}

namespace {

void RemoveVerbatim(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileW(path.c_str());
        return;
    }
    WIN32_FIND_DATAW entry;
    std::vector<std::wstring> children;
    {
        vozora::ScopedFindHandle listing(::FindFirstFileW((path + L"\\*").c_str(), &entry));
        if (listing) {
            do {
                const std::wstring name = entry.cFileName;
                if (name != L"." && name != L"..") children.push_back(name);
            } while (::FindNextFileW(listing.get(), &entry));
        }
    }
    for (const std::wstring& child : children) RemoveVerbatim(path + L"\\" + child);
    ::RemoveDirectoryW(path.c_str());
}

}  // namespace

void RemoveWideTree(const std::string& folder, const std::wstring& name) { RemoveVerbatim(Verbatim(folder, name)); }

}  // namespace vozora_test
