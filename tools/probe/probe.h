// vozora-probe: ask the library a question from the command line.
#ifndef VOZORA_PROBE_H
#define VOZORA_PROBE_H

#include <map>
#include <string>
#include <vector>

namespace probe {

// Exit codes: the library reported success, failure, or the call was wrong.
enum Exit { kSuccess = 0, kFailure = 1, kUsage = 2 };

// A command's operands, in order.
using Args = std::vector<std::string>;
// The options a command was given, by name ("--include"), with their values
// (empty for a flag); the last of a repeated option counts.
using Options = std::map<std::string, std::string>;

// An option a command accepts.
struct CommandOption {
    const char* name;   // "--include"
    const char* value;  // what its value is, "LIST"; nullptr for a flag
    const char* help;
};

// A command: its name, its operands as the usage shows them, what it does,
// its options, and whether the words after its first operand are a started
// program's own command line (taken as they are, options and "--" too).
struct Command {
    const char* name;
    const char* operands;
    const char* summary;
    std::vector<CommandOption> options;
    bool program_line;
    int (*run)(const Args& args, const Options& options);
};

// Prints a one-line reason and where to find the usage; returns kUsage.
int UsageError(const std::string& reason);
// Parses the command line (argc and argv as main has them) and runs its
// command, or prints the usage or the version; a usage error gives kUsage.
int RunProbe(const std::vector<Command>& commands, int argc, char** argv);
// Prints the probe's version and flavour and those of the vozora DLL it runs on.
void PrintVersion();
// The file name, version and flavour that the version resource of the loaded
// vozora DLL gives, and where it was loaded from.
std::string LoadedLibraryVersion();

// Formatted output to standard output and standard error: on a console as
// characters converted from the ANSI code page, elsewhere as bytes.
void Print(const char* format, ...) __attribute__((format(printf, 1, 2)));
void PrintError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Flushes standard output. A write that failed there gives a message on
// standard error and kFailure; otherwise status.
int FinishOutput(int status);

// A character in single quotes, C style: 'c', '\n', '\x1a', '\\', '\''; bytes
// beyond ASCII as they are.
std::string EscapeChar(char c);
// Text in double quotes, C style: a backslash as \\, a quote as \", control
// characters as \t, \n, \r or \xHH; every other byte as it is. So a
// backslash never stands for itself and the text can always be told back.
std::string Quote(const std::string& text);
// Parses a whole decimal (or 0x hexadecimal) unsigned number.
bool ParseUnsigned(const std::string& text, unsigned long long& value);

// The installation settings, as bits, that an answer comes from.
enum Setting : unsigned {
    kSystemCacheDir = 1u,
    kSourceDir = 2u,
    kTemplatesDir = 4u,
    kWorkingDir = 8u,
    kComponentsDir = 16u,
    kEverySetting = 31u,
};
// Says on standard error which of settings have no value and where they are
// looked for; silent when all have one.
void ReportMissingSettings(unsigned settings);

int Dirs(const Args& args, const Options& options);
int App(const Args& args, const Options& options);
int Apps(const Args& args, const Options& options);
int Match(const Args& args, const Options& options);
int Parent(const Args& args, const Options& options);
int MakeDir(const Args& args, const Options& options);
int Copy(const Args& args, const Options& options);
int CopySimple(const Args& args, const Options& options);
int File(const Args& args, const Options& options);
int Ps(const Args& args, const Options& options);
int Path(const Args& args, const Options& options);
int Launch(const Args& args, const Options& options);
int Stream(const Args& args, const Options& options);
int Point(const Args& args, const Options& options);
int Ref(const Args& args, const Options& options);
int Comp(const Args& args, const Options& options);

}  // namespace probe

#endif  // VOZORA_PROBE_H
