/*
 * Splits a pattern list at its separators and tests the name against each token until one matches.
 */
#include "src/files/criteria_list.h"

#include <cstring>

#include "src/common/path_limits.h"
#include "vozora.h"

namespace vozora {

namespace {
bool IsSeparator(char c) { return c == ';' || c == ','; }
}  // namespace

bool ListMatches(const char* list, const char* name) {
    char token[kPathCapacity];
    const char* p = list;
    while (*p != '\0') {
        const char* end = p;
        while (*end != '\0' && !IsSeparator(*end)) ++end;
        const std::size_t length = static_cast<std::size_t>(end - p);
        // Cut, a long token would stand for a different pattern.
        if (length < sizeof token) {
            // The copy gives the matcher a terminated pattern while the list stays unchanged.
            std::memcpy(token, p, length);
            token[length] = '\0';
            if (CekFileLib::MatchCriteria(name, token)) return true;
        }
        // Steps over one separator only, so "a;;b" has an empty middle token while "a;" ends after
        // "a".
        p = *end != '\0' ? end + 1 : end;
    }
    return false;
}

}  // namespace vozora
