// Wildcard matching: MatchCriteria against shlwapi's PathMatchSpecA and a
// case-insensitive equality, over 10,000 pairs of real file names (those of
// the Wine prefix's Windows folder) and patterns of the kinds callers write.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "bench/harness.h"
#include "tests/support/folder_entries.h"
#include "vozora.h"
#include "platform/windows_support.h"
#include <shlwapi.h>

namespace {

constexpr int kPairs = 10000;
// Each run matches the whole table this many times, so one run lasts long
// enough to time well.
constexpr int kPasses = 20;

struct Pair {
    std::string name;
    std::string pattern;
};

void CollectNames(const std::string& folder, std::vector<std::string>& names) {
    vozora_test::ForEachEntry(folder, [&names](const std::string& path, const WIN32_FIND_DATAA& entry) {
        if (vozora_test::IsFolderEntry(entry)) {
            CollectNames(path, names);
        } else {
            names.push_back(entry.cFileName);
        }
    });
}

std::string Extension(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot + 1);
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The kth pattern for name: exact names in another case, extension and
// prefix patterns, question marks, and patterns that miss.
std::string PatternFor(int k, const std::string& name, const std::string& other) {
    switch (k % 10) {
        case 0: return Upper(name);
        case 1: return "*." + Extension(name);
        case 2: return name.substr(0, 3) + "*";
        case 3: return "*" + name.substr(name.size() > 5 ? name.size() - 5 : 0);
        case 4: {
            std::string pattern = name;
            for (std::size_t i = 1; i < pattern.size(); i += 3) pattern[i] = '?';
            return pattern;
        }
        case 5: return other;
        case 6: return "*.*";
        case 7: return name.substr(0, 1) + "*." + Extension(other);
        case 8: return "*" + name.substr(name.size() / 2, 3) + "*";
        default: return "*.txt";
    }
}

std::vector<Pair> BuildTable() {
    char windows[MAX_PATH];
    bench::Require(::GetWindowsDirectoryA(windows, MAX_PATH) != 0, "no Windows folder");
    std::vector<std::string> names;
    CollectNames(windows, names);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    bench::Require(names.size() > 100, "too few file names");
    std::vector<Pair> table;
    for (int k = 0; k < kPairs; ++k) {
        const std::string& name = names[static_cast<std::size_t>(k) % names.size()];
        const std::string& other = names[(static_cast<std::size_t>(k) * 7 + 3) % names.size()];
        table.push_back({name, PatternFor(k, name, other)});
    }
    return table;
}

// Times kPasses passes of match over the table; every pass must find the
// same number of matches.
template <typename Match>
bench::Contender MatchContender(const std::string& name, const std::vector<Pair>& table, Match match) {
    return {name, [name, &table, match](int) {
                long matches = 0;
                const bench::Stopwatch watch;
                for (int pass = 0; pass < kPasses; ++pass) {
                    for (const Pair& pair : table) matches += match(pair.name.c_str(), pair.pattern.c_str()) ? 1 : 0;
                }
                const double seconds = watch.Seconds();
                bench::Require(matches % kPasses == 0, name + " gave different answers");
                return seconds;
            }};
}

}  // namespace

int main() {
    const std::vector<Pair> table = BuildTable();
    bench::Compare("match",
                   {MatchContender("vozora", table,
                                   [](const char* name, const char* pattern) {
                                       return CekFileLib::MatchCriteria(name, pattern) != 0;
                                   }),
                    MatchContender("PathMatchSpecA", table,
                                   [](const char* name, const char* pattern) {
                                       return ::PathMatchSpecA(name, pattern) != FALSE;
                                   }),
                    MatchContender("floor", table,
                                   [](const char* name, const char* pattern) {
                                       return ::_stricmp(name, pattern) == 0;
                                   })},
                   11);
    return 0;
}
