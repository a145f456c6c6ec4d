// Wildcard matching for texts of a given ANSI code page. Free of
// <windows.h>.
#ifndef VOZORA_FILES_WILDCARD_MATCH_H
#define VOZORA_FILES_WILDCARD_MATCH_H

#include "src/common/lead_bytes.h"

namespace vozora {

// MatchCriteria for names and patterns in the code page whose two-byte
// characters ansiLead says; under a host locale of a multibyte code page
// that code page's own two-byte characters count too. A two-byte character
// is compared as it is, never upper-cased, and "?" takes it whole.
int MatchCriteriaIn(const char* name, const char* pattern, const LeadBytes& ansiLead);

}  // namespace vozora

#endif  // VOZORA_FILES_WILDCARD_MATCH_H
