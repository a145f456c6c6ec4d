// Names that the ANSI file functions cannot make or reach: ones beyond the
// code page, and ones ending in a dot or blank, made and removed through the
// wide functions and "\\?\" paths.
#ifndef VOZORA_TESTS_SUPPORT_WIDE_NAMES_H
#define VOZORA_TESTS_SUPPORT_WIDE_NAMES_H

#include <string>
#include <vector>

namespace vozora_test {

// The "\\?\" form of an ANSI path followed by a wide name, taken as it is.
std::wstring Verbatim(const std::string& folder, const std::wstring& name = L"");

// Makes a file of that content, or a folder, named name in folder; throws
// when the system refuses.
void MakeWideFile(const std::string& folder, const std::wstring& name, const std::string& content);
void MakeWideFolder(const std::string& folder, const std::wstring& name);

// The wide names of folder's entries (no "." or ".."), in listing order.
std::vector<std::wstring> WideListingOrder(const std::string& folder);

// Removes folder\name and everything below it, whatever the names.
void RemoveWideTree(const std::string& folder, const std::wstring& name);

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_WIDE_NAMES_H
