// Include and exclude lists: wildcard patterns separated by ";" or ",".
// Free of <windows.h>.
#ifndef VOZORA_FILES_CRITERIA_LIST_H
#define VOZORA_FILES_CRITERIA_LIST_H

namespace vozora {

// True when a token of list matches name. A trailing separator gives no
// token; a leading or doubled one gives an empty token, which matches every
// name; a token too long for a path buffer matches none.
bool ListMatches(const char* list, const char* name);

}  // namespace vozora

#endif  // VOZORA_FILES_CRITERIA_LIST_H
