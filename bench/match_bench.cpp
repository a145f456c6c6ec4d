// Wildcard matching: MatchCriteria against shlwapi's PathMatchSpecA and a
// case-insensitive equality, over 10,000 pairs of real file names (those of
// the Wine prefix's Windows folder) and patterns of the kinds callers write;
// for growth, over the same names drawn out or cut to lengths from a few
// characters to the longest that matching accepts; and as "match-locale"
// with the host's locale set to a code-page locale.
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/harness.h"
#include "platform/windows_support.h"
#include "tests/support/folder_entries.h"
#include "tests/support/host_runtime.h"
#include "tests/support/letter_case.h"
#include "vozora.h"
#include <shlwapi.h>

namespace {

constexpr int kPairs = 10000;
// Each run matches the whole table this many times, so one run lasts long
// enough to time well.
constexpr int kPasses = 20;
constexpr std::size_t kLongestName = 259;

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

// The kth pattern for name: exact names in another case, extension and
// prefix patterns, question marks, and patterns that miss.
std::string PatternFor(int k, const std::string& name, const std::string& other) {
    switch (k % 10) {
        case 0:
            return vozora_test::UpperCopy(name);
        case 1:
            return "*." + Extension(name);
        case 2:
            return name.substr(0, 3) + "*";
        case 3:
            return "*" + name.substr(name.size() > 5 ? name.size() - 5 : 0);
        case 4: {
            std::string pattern = name;
            for (std::size_t i = 1; i < pattern.size(); i += 3) pattern[i] = '?';
            return pattern;
        }
        case 5:
            return other;
        case 6:
            return "*.*";
        case 7:
            return name.substr(0, 1) + "*." + Extension(other);
        case 8:
            return "*" + name.substr(name.size() / 2, 3) + "*";
        default:
            return "*.txt";
    }
}

std::vector<std::string> WindowsFileNames() {
    char windows[MAX_PATH];
    bench::Require(::GetWindowsDirectoryA(windows, MAX_PATH) != 0, "no Windows folder");
    std::vector<std::string> names;
    CollectNames(windows, names);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    bench::Require(names.size() > 100, "too few file names");
    return names;
}

// name with its stem repeated or cut so that the whole is length characters,
// its extension kept where there is room for it.
std::string NameOfLength(const std::string& name, std::size_t length) {
    const std::string extension = Extension(name);
    const bool keepsExtension = !extension.empty() && extension.size() + 2 <= length;
    const std::string stem = keepsExtension ? name.substr(0, name.size() - extension.size() - 1) : name;
    const std::size_t stemLength = keepsExtension ? length - extension.size() - 1 : length;
    std::string drawn;
    while (drawn.size() < stemLength) drawn += stem;
    drawn.resize(stemLength);
    return keepsExtension ? drawn + "." + extension : drawn;
}

// The table of kPairs pairs over names.
std::vector<Pair> BuildTable(const std::vector<std::string>& names) {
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
bench::Contender MatchContender(const std::string& name, const std::vector<Pair>& table, int passes, Match match) {
    return {name, [name, &table, passes, match](int) {
                long matches = 0;
                const bench::Stopwatch watch;
                for (int pass = 0; pass < passes; ++pass) {
                    for (const Pair& pair : table) matches += match(pair.name.c_str(), pair.pattern.c_str()) ? 1 : 0;
                }
                const double seconds = watch.Seconds();
                bench::Require(matches % passes == 0, name + " gave different answers");
                return seconds;
            }};
}

std::vector<bench::Contender> MatchContenders(const std::vector<Pair>& table, int passes) {
    return {
        MatchContender(
            "vozora", table, passes,
            [](const char* name, const char* pattern) { return CekFileLib::MatchCriteria(name, pattern) != 0; }),
        MatchContender("PathMatchSpecA", table, passes,
                       [](const char* name, const char* pattern) { return ::PathMatchSpecA(name, pattern) != FALSE; }),
        // The comparison of the runtime and locale the library runs on, as
        // a caller of its flavour would write it.
        MatchContender("floor", table, passes,
                       [stricmp = vozora_test::Runtime().stricmp](const char* name, const char* pattern) {
                           return stricmp(name, pattern) == 0;
                       })};
}

// Name lengths from a few characters to the longest accepted; the size is
// the length and the items are the name characters a run matches.
void CompareGrowth(const std::vector<std::string>& names) {
    struct Length {
        std::size_t characters;
        int passes;
    };
    const Length lengths[] = {{3, 40}, {26, 20}, {kLongestName, 5}};
    std::vector<std::vector<Pair>> tables;
    for (const Length& length : lengths) {
        std::vector<std::string> drawn;
        for (const std::string& name : names) drawn.push_back(NameOfLength(name, length.characters));
        tables.push_back(BuildTable(drawn));
    }
    std::vector<bench::Step> steps;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const double items = static_cast<double>(lengths[i].characters) * kPairs * lengths[i].passes;
        steps.push_back(
            {static_cast<long>(lengths[i].characters), items, 12, MatchContenders(tables[i], lengths[i].passes)});
    }
    bench::CompareGrowth("match", steps);
}

// The usual case with the host's locale set to localeName, where the
// runtime's upper-casing is no longer that of a to z alone.
void CompareUnderLocale(const std::vector<std::string>& names, const char* localeName) {
    const vozora_test::ScopedHostLocale locale(localeName);
    bench::Require(locale.active(), std::string("the runtime refused the locale ") + localeName);
    std::printf("info match-locale runs under the locale %s\n", vozora_test::Runtime().setlocale(LC_ALL, nullptr));
    bench::Compare("match-locale", MatchContenders(BuildTable(names), kPasses), 12);
}

}  // namespace

// Usage: bench_match [growth | LOCALE], LOCALE such as ".1252"
int main(int argc, char** argv) {
    const std::vector<std::string> names = WindowsFileNames();
    if (argc > 1 && std::string(argv[1]) == "growth") {
        CompareGrowth(names);
    } else if (argc > 1) {
        CompareUnderLocale(names, argv[1]);
    } else {
        bench::Compare("match", MatchContenders(BuildTable(names), kPasses), 12);
    }
    return 0;
}
