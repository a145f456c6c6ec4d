#include <cctype>
#include <cstdio>

#include "tools/probe/probe.h"

namespace probe {

namespace {

const char kExitStatus[] = "Exit status: 0 the library reported success, 1 it reported failure, 2 usage error.\n";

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
        std::printf("  %s\n%*s%s\n", left.c_str(), column, "", text);
    else
        std::printf("  %-*s %s\n", width, left.c_str(), text);
}

void PrintCommandUsage(const Command& command) {
    std::string summary = command.summary;
    summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
    std::printf("usage: vozora-probe %s\n%s.\n", Synopsis(command).c_str(), summary.c_str());
    for (const OptionSpec& option : command.options)
        PrintColumns(std::string(option.name) + (option.value ? std::string("=") + option.value : ""), option.help, 24);
    PrintColumns("--help", "print this help", 24);
    if (command.program_line)
        std::printf("The words after the program are its own command line, passed on as they are.\n");
    std::printf("Options may stand anywhere among the operands; \"--\" ends them.\n%s", kExitStatus);
}

const OptionSpec* FindOption(const Command& command, const std::string& name) {
    for (const OptionSpec& option : command.options) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

}  // namespace

int UsageError(const std::string& reason) {
    std::fprintf(stderr, "vozora-probe: %s\nTry 'vozora-probe --help' for more information.\n", reason.c_str());
    return kUsage;
}

void PrintUsage(const std::vector<Command>& commands) {
    std::printf("usage: vozora-probe COMMAND [OPTION]... [OPERAND]...\n");
    for (const Command& command : commands) PrintColumns(Synopsis(command), command.summary, 32);
    PrintColumns("--help | --version", "this help | the probe's version", 32);
    std::printf(
        "Options may stand anywhere among the operands; \"--\" ends them.\n"
        "'vozora-probe COMMAND --help' describes a command and its options.\n%s",
        kExitStatus);
}

int RunCommand(const Command& command, const std::vector<std::string>& words) {
    Args operands;
    Options options;
    bool options_ended = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // The probe has no one-letter options but -h: a word with one dash,
        // such as a negative number or a point's text, is an operand.
        const bool is_option = !options_ended && word.size() > 1 && word[0] == '-' && (word[1] == '-' || word == "-h");
        if (!is_option) {
            operands.push_back(word);
            options_ended = options_ended || command.program_line;
            continue;
        }
        if (word == "--") {
            options_ended = true;
            continue;
        }
        if (word == "--help" || word == "-h") {
            PrintCommandUsage(command);
            return kSuccess;
        }
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const OptionSpec* option = FindOption(command, name);
        if (option == nullptr) return UsageError(std::string(command.name) + " has no option " + Quote(name));
        if (option->value == nullptr) {
            if (equals != std::string::npos) return UsageError("option " + Quote(name) + " takes no value");
            options[name].clear();
        } else if (equals != std::string::npos) {
            options[name] = word.substr(equals + 1);
        } else if (i + 1 < words.size()) {
            options[name] = words[++i];
        } else {
            return UsageError("option " + Quote(name) + " needs a value (" + option->value + ")");
        }
    }
    return command.run(operands, options);
}

}  // namespace probe
