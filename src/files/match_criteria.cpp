// The exported wildcard matching, for names in the process's ANSI code page.
#include "src/files/wildcard_match.h"
#include "vozora.h"

int CekFileLib::MatchCriteria(const char* name, const char* pattern) {
    return vozora::MatchCriteriaIn(name, pattern, vozora::AnsiLeadBytes());
}
