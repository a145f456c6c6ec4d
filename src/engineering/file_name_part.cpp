#include "src/engineering/file_name_part.h"

namespace vozora {

FileNamePart FindFileNamePart(const char* path, const LeadBytes& lead) {
    // A drive is a letter of one byte and its colon.
    const char* name = (path[0] != '\0' && !lead.IsLead(path[0]) && path[1] == ':') ? path + 2 : path;
    for (const char* p = name; *p != '\0'; p += lead.CharacterLength(p)) {
        if (*p == '\\' || *p == '/') name = p + 1;
    }
    const char* end = nullptr;
    const char* p = name;
    for (; *p != '\0'; p += lead.CharacterLength(p)) {
        if (*p == '.') end = p;
    }
    if (end == nullptr) end = p;
    return FileNamePart{name, static_cast<std::size_t>(end - name)};
}

}  // namespace vozora
