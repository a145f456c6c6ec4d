// The command line, parsed by the runtime's getopt_long: long options
// anywhere among the operands (unless POSIXLY_CORRECT is set), unambiguous
// abbreviations, --name=VALUE or --name VALUE, and "--" to end them.
#include <getopt.h>

#include <cctype>
#include <cstring>
#include <deque>

#include "tools/probe/probe.h"

namespace probe {

namespace {

const char kExitStatus[] = "Exit status: 0 the library reported success, 1 it reported failure, 2 usage error.\n";
const char kTexts[] =
    "Texts are shown in double quotes, C style: \\\\ is a backslash, \\\" a quote, \\t \\n \\r and \\xHH\n"
    "are control characters; other bytes, letters beyond ASCII too, are the library's own.\n";
const char kOptionRules[] =
    "Options may stand anywhere among the operands and be abbreviated; \"--\" ends them. A word\n"
    "with one dash, such as -5 or the point -2,3,4, is an operand.\n";

// getopt_long takes a word with one dash for short options; the probe has
// none but -h, so such a word (a negative number, a point) is handed to it
// with a first byte that makes it an operand, and taken back afterwards.
class Words {
public:
    Words(int count, char** words) {
        for (int i = 0; i < count; ++i) {
            char* word = words[i];
            const bool one_dash = i > 0 && word[0] == '-' && word[1] != '-' && word[1] != '\0';
            if (one_dash && std::strcmp(word, "-h") != 0) {
                disguised_.push_back(std::string("x") + word);
                originals_.push_back(word);
                word = &disguised_.back()[0];
            }
            words_.push_back(word);
        }
        words_.push_back(nullptr);
    }
    int count() const { return static_cast<int>(words_.size()) - 1; }
    char** data() { return words_.data(); }
    // The word as the caller gave it.
    const char* Original(const char* word) const {
        for (std::size_t i = 0; i < disguised_.size(); ++i) {
            if (word == disguised_[i].c_str()) return originals_[i];
        }
        return word;
    }

private:
    std::deque<std::string> disguised_;  // stable addresses
    std::vector<const char*> originals_;
    std::vector<char*> words_;
};

// What one parse found: operands, options, and the two every command takes.
struct Parsed {
    Args operands;
    Options options;
    bool help = false;
    bool version = false;
};

constexpr int kHelp = 'h';
constexpr int kVersion = 1;
constexpr int kFirstCommandOption = 256;

// "--name" of a word "--name=value".
std::string OptionName(const char* word) { return std::string(word).substr(0, std::strcspn(word, "=")); }

// Parses the words after words[first] with the known options (and --help,
// --version); with stop_at_operand the first operand ends the options. Returns kSuccess or
// the usage error; command names the parse in messages ("copy has no
// option"), null for the probe's own options.
int Parse(const char* command, const std::vector<CommandOption>& known, bool stop_at_operand, Words& words, int first,
          Parsed& parsed) {
    std::vector<option> options;
    for (std::size_t i = 0; i < known.size(); ++i)
        options.push_back({known[i].name + 2, known[i].value ? required_argument : no_argument, nullptr,
                           kFirstCommandOption + static_cast<int>(i)});
    options.push_back({"help", no_argument, nullptr, kHelp});
    options.push_back({"version", no_argument, nullptr, kVersion});
    options.push_back({nullptr, 0, nullptr, 0});
    const int count = words.count() - first;
    char** const argv = words.data() + first;
    opterr = 0;
    optind = 0;  // starts a new parse
    for (;;) {
        const int found = getopt_long(count, argv, stop_at_operand ? "+:h" : ":h", options.data(), nullptr);
        if (found == -1) break;
        if (found == kHelp) {
            parsed.help = true;
        } else if (found == kVersion) {
            parsed.version = true;
        } else if (found >= kFirstCommandOption) {
            const CommandOption& chosen = known[static_cast<std::size_t>(found - kFirstCommandOption)];
            parsed.options[chosen.name] = chosen.value ? words.Original(optarg) : "";
        } else if (found == ':') {
            // A value missing, or one given to a flag: optopt tells which option.
            if (optopt < kFirstCommandOption)
                return UsageError("option " + Quote(optopt == kHelp ? "--help" : "--version") + " takes no value");
            const CommandOption& chosen = known[static_cast<std::size_t>(optopt - kFirstCommandOption)];
            if (chosen.value == nullptr) return UsageError("option " + Quote(chosen.name) + " takes no value");
            return UsageError("option " + Quote(chosen.name) + " needs a value (" + chosen.value + ")");
        } else {
            // An unknown option (or an abbreviation of more than one).
            const std::string name = OptionName(argv[optind - 1]);
            if (command == nullptr) return UsageError("unknown option " + Quote(name));
            return UsageError(std::string(command) + " has no option " + Quote(name));
        }
    }
    for (int i = optind; i < count; ++i) parsed.operands.push_back(words.Original(argv[i]));
    return kSuccess;
}

std::string Synopsis(const Command& command) {
    std::string synopsis = command.name;
    if (!command.options.empty()) synopsis += " [OPTION]...";
    if (*command.operands != '\0') synopsis += std::string(" ") + command.operands;
    return synopsis;
}

// "  left   text", the text from the given column on; a left part too long for
// it puts the text on a line of its own.
void PrintColumns(const std::string& left, const char* text, int column) {
    const int width = column - 3;
    if (static_cast<int>(left.size()) > width)
        Print("  %s\n%*s%s\n", left.c_str(), column, "", text);
    else
        Print("  %-*s %s\n", width, left.c_str(), text);
}

void PrintCommandUsage(const Command& command) {
    std::string summary = command.summary;
    summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
    Print("usage: vozora-probe %s\n%s.\n", Synopsis(command).c_str(), summary.c_str());
    for (const CommandOption& option : command.options)
        PrintColumns(std::string(option.name) + (option.value ? std::string("=") + option.value : ""), option.help, 24);
    PrintColumns("-h, --help", "print this help", 24);
    PrintColumns("--version", "the probe's version and the vozora DLL it runs on", 24);
    if (command.program_line) Print("The words after the program are its own command line, passed on as they are.\n");
    Print("%s%s%s", kOptionRules, kTexts, kExitStatus);
}

void PrintUsage(const std::vector<Command>& commands) {
    Print("usage: vozora-probe [--help | --version] COMMAND [OPTION]... [OPERAND]...\n");
    for (const Command& command : commands) PrintColumns(Synopsis(command), command.summary, 32);
    PrintColumns("-h, --help | --version", "this help | the probe's version and the vozora DLL it runs on", 32);
    Print("%s'vozora-probe COMMAND --help' describes a command and its options.\n%s%s", kOptionRules, kTexts,
          kExitStatus);
}

// Prints what --help or --version asked for; false when neither was given.
template <typename PrintHelp>
bool AnswerHelpOrVersion(const Parsed& parsed, PrintHelp print_help) {
    if (parsed.help)
        print_help();
    else if (parsed.version)
        PrintVersion();
    return parsed.help || parsed.version;
}

}  // namespace

int UsageError(const std::string& reason) {
    PrintError("vozora-probe: %s\nTry 'vozora-probe --help' for more information.\n", reason.c_str());
    return kUsage;
}

int RunProbe(const std::vector<Command>& commands, int argc, char** argv) {
    Words words(argc, argv);
    Parsed global;
    if (const int status = Parse(nullptr, {}, true, words, 0, global)) return status;
    if (AnswerHelpOrVersion(global, [&commands] { PrintUsage(commands); })) return kSuccess;
    if (global.operands.empty()) return UsageError("no command given");
    const std::string& name = global.operands[0];
    // The command's own words start at its name, which getopt has left at optind.
    const int first = words.count() - static_cast<int>(global.operands.size());
    for (const Command& command : commands) {
        if (name != command.name) continue;
        Parsed parsed;
        if (const int status = Parse(command.name, command.options, command.program_line, words, first, parsed))
            return status;
        if (AnswerHelpOrVersion(parsed, [&command] { PrintCommandUsage(command); })) return kSuccess;
        return command.run(parsed.operands, parsed.options);
    }
    return UsageError(std::string(name[0] == '-' ? "unknown option " : "unknown command ") + Quote(name));
}

}  // namespace probe
