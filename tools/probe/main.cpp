#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/probe/probe.h"
#include "vozora.h"

namespace probe {

namespace {

const char kUsageText[] =
    "usage: vozora-probe COMMAND [ARGUMENTS]\n"
    "  dirs                          installation directories and reference files\n"
    "  app NAME | apps               one application's number | the numbered table\n"
    "  match NAME PATTERN...         does NAME match any of the patterns\n"
    "  parent PATH [CAPACITY]        parent path (capacity defaults to 260)\n"
    "  mkdir PATH                    create a directory chain\n"
    "  copy SRC DST [--include LIST] [--exclude LIST] [--no-recurse]\n"
    "                [--keep-existing] [--stop-on-error]\n"
    "                                copy a tree filtered by pattern lists\n"
    "  copy-simple SRC DST           copy files and one level of subfolders\n"
    "  file PATH                     exists, length and last character\n"
    "  ps EXE                        first process id and instance count of EXE\n"
    "  path PID                      executable path of a process\n"
    "  launch [--wait] EXE [ARGS]    start a program, optionally waiting for its end\n"
    "  stream NAME...                inlet or outlet, and side, of stream names\n"
    "  point TEXT                    parse a point \"x,y,z\" and write it back\n"
    "  ref KIND KEY                  reference object KEY of drawing KIND (1 or 2)\n"
    "  comp PATH                     component definition file and object name\n"
    "  --help | --version\n"
    "Exit status: 0 the library reported success, 1 it reported failure, 2 usage error.\n";

struct Command {
    const char* name;
    int (*run)(const Args&);
};

const Command kCommands[] = {
    {"dirs", Dirs},     {"app", App},       {"apps", Apps}, {"match", Match},
    {"parent", Parent}, {"mkdir", MakeDir}, {"copy", Copy}, {"copy-simple", CopySimple},
    {"file", File},     {"ps", Ps},         {"path", Path}, {"launch", Launch},
    {"stream", Stream}, {"point", Point},   {"ref", Ref},   {"comp", Comp},
};

}  // namespace

int UsageError(const std::string& reason) {
    std::fprintf(stderr, "vozora-probe: %s\n%s", reason.c_str(), kUsageText);
    return kUsage;
}

std::string EscapeChar(char c) {
    switch (c) {
        case '\n':
            return "'\\n'";
        case '\r':
            return "'\\r'";
        case '\t':
            return "'\\t'";
        case '\\':
            return "'\\\\'";
        case '\'':
            return "'\\''";
        default:
            break;
    }
    const unsigned char byte = static_cast<unsigned char>(c);
    char text[8];
    if (byte >= 0x20 && byte < 0x7F)
        std::snprintf(text, sizeof text, "'%c'", c);
    else
        std::snprintf(text, sizeof text, "'\\x%02x'", byte);
    return text;
}

std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"') {
            quoted += c;
        } else {
            const std::string escaped = EscapeChar(c);
            quoted += escaped.substr(1, escaped.size() - 2);
        }
    }
    return quoted + "\"";
}

bool ParseUnsigned(const std::string& text, unsigned long long& value) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    char* end = nullptr;
    value = std::strtoull(text.c_str(), &end, 0);
    return end != nullptr && *end == '\0';
}

}  // namespace probe

int main(int argc, char** argv) {
    if (argc < 2) return probe::UsageError("no command given");
    const std::string command = argv[1];
    if (command == "--help" || command == "-h") {
        std::fputs(probe::kUsageText, stdout);
        return probe::kSuccess;
    }
    if (command == "--version") {
        std::printf("vozora-probe %s\n", VOZORA_BUILD_VERSION);
        return probe::kSuccess;
    }
    const probe::Args args(argv + 2, argv + argc);
    for (const probe::Command& entry : probe::kCommands) {
        if (command == entry.name) return entry.run(args);
    }
    return probe::UsageError("unknown command \"" + command + "\"");
}
