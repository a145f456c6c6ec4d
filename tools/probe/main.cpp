#include <cstdio>
#include <cstdlib>

#include "tools/probe/probe.h"
#include "vozora.h"

namespace probe {

namespace {

const std::vector<Command> kCommands = {
    {"dirs", "", "installation directories and reference files", {}, false, Dirs},
    {"app", "NAME", "one application's number", {}, false, App},
    {"apps", "", "the numbered table of applications", {}, false, Apps},
    {"match", "NAME PATTERN...", "does NAME match any of the patterns", {}, false, Match},
    {"parent", "PATH [CAPACITY]", "parent path (capacity defaults to 260)", {}, false, Parent},
    {"mkdir", "PATH", "create a directory chain", {}, false, MakeDir},
    {"copy",
     "SRC DST",
     "copy a tree filtered by pattern lists",
     {{"--include", "LIST", "only files matching a pattern of LIST (\";\" or \",\" between patterns)"},
      {"--exclude", "LIST", "none of the files matching a pattern of LIST"},
      {"--no-recurse", nullptr, "the files of SRC itself, no subfolders"},
      {"--keep-existing", nullptr, "leave files that exist at the destination as they are"},
      {"--stop-on-error", nullptr, "stop at the first copy that fails"}},
     false,
     Copy},
    {"copy-simple", "SRC DST", "copy files and one level of subfolders", {}, false, CopySimple},
    {"file", "PATH", "exists, length and last character", {}, false, File},
    {"ps", "EXE", "first process id and instance count of EXE", {}, false, Ps},
    {"path", "PID", "executable path of a process", {}, false, Path},
    {"launch",
     "EXE [ARGUMENT]...",
     "start a program, optionally waiting for its end",
     {{"--wait", nullptr, "wait until the program has ended"}},
     true,
     Launch},
    {"stream", "NAME...", "inlet or outlet, and side, of stream names", {}, false, Stream},
    {"point", "TEXT", "parse a point \"x,y,z\" and write it back", {}, false, Point},
    {"ref", "KIND KEY", "reference object KEY of drawing KIND (1 or 2)", {}, false, Ref},
    {"comp", "PATH", "component definition file and object name", {}, false, Comp},
};

// The body of c's escape inside quotes of the kind quote.
std::string Escaped(char c, char quote) {
    switch (c) {
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        case '\\':
            return "\\\\";
        default:
            break;
    }
    if (c == quote) return std::string("\\") + c;
    const unsigned char byte = static_cast<unsigned char>(c);
    // The library's texts are in the ANSI code page: letters beyond ASCII
    // go out as the bytes it gave, only control characters are escaped.
    if (byte >= 0x20 && byte != 0x7F) return std::string(1, c);
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    return text;
}

}  // namespace

std::string EscapeChar(char c) { return "'" + Escaped(c, '\'') + "'"; }

std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) quoted += Escaped(c, '"');
    return quoted + "\"";
}

void PrintVersion() {
    Print("vozora-probe %s (%s flavour)\n%s\n", VOZORA_BUILD_VERSION, VOZORA_FLAVOUR_TITLE,
          LoadedLibraryVersion().c_str());
}

// Signs are refused up front because strtoull accepts them and would turn -1 into a huge value.
// The value may be overwritten even when the result is false.
bool ParseUnsigned(const std::string& text, unsigned long long& value) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    char* end = nullptr;
    // Base 0 lets the prefix choose: 0x1F is 31 and 010 is 8. An overflowing number yields the
    // largest value, which the range checks of the callers then reject.
    value = std::strtoull(text.c_str(), &end, 0);
    // Text left over after the digits, as in 12abc, makes the parse fail.
    return end != nullptr && *end == '\0';
}

}  // namespace probe

int main(int argc, char** argv) { return probe::FinishOutput(probe::RunProbe(probe::kCommands, argc, argv)); }
