#include <cstdio>

#include "tools/probe/probe.h"
#include "vozora.h"

namespace probe {

int Ps(const Args& args, const Options&) {
    if (args.size() != 1) return UsageError("ps needs the full path of an executable");
    const unsigned long id = CekAppUtils::FindProcessId(args[0].c_str());
    const unsigned long count = CekAppUtils::GetNumberOfInstanceRunning(args[0].c_str());
    Print("executable %s\nfirst id   %lu\ninstances  %lu\n", Quote(args[0]).c_str(), id, count);
    return id != 0 ? kSuccess : kFailure;
}

int Path(const Args& args, const Options&) {
    unsigned long long id = 0;
    if (args.size() != 1 || !ParseUnsigned(args[0], id) || id > 0xFFFFFFFFull)
        return UsageError("path needs one process id");
    char buffer[260] = {};
    const int found = CekAppUtils::GetProcessPath(static_cast<unsigned long>(id), buffer, sizeof buffer);
    if (found)
        Print("process %llu: %s\n", id, Quote(buffer).c_str());
    else
        Print("process %llu: no path (0)\n", id);
    return found ? kSuccess : kFailure;
}

int Launch(const Args& args, const Options& options) {
    if (args.empty()) return UsageError("launch needs a program");
    const bool wait = options.count("--wait") != 0;
    const std::string& program = args[0];
    // The remaining arguments form the argument text, joined by blanks.
    std::string arguments;
    for (std::size_t i = 1; i < args.size(); ++i) arguments += (i > 1 ? " " : "") + args[i];
    if (wait) {
        const int started = CekAppUtils::LaunchProcessWait(program.c_str(), arguments.c_str());
        Print("LaunchProcessWait %s %s: %s\n", Quote(program).c_str(), Quote(arguments).c_str(),
              started ? "started and ended" : "not started (0)");
        return started ? kSuccess : kFailure;
    }
    const unsigned long id = CekAppUtils::LaunchProcess(program.c_str(), arguments.c_str());
    Print("LaunchProcess %s %s: process id %lu\n", Quote(program).c_str(), Quote(arguments).c_str(), id);
    return id != 0 ? kSuccess : kFailure;
}

}  // namespace probe
