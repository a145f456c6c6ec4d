#include <cstdio>

#include "tools/probe/probe.h"
#include "vozora.h"

namespace probe {

int Match(const Args& args, const Options&) {
    if (args.size() < 2) return UsageError("match needs a name and at least one pattern");
    int any = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const int matches = CekFileLib::MatchCriteria(args[0].c_str(), args[i].c_str());
        Print("%-30s %s %s\n", Quote(args[i]).c_str(), matches ? "matches" : "does not match", Quote(args[0]).c_str());
        any |= matches;
    }
    return any ? kSuccess : kFailure;
}

int Parent(const Args& args, const Options&) {
    if (args.empty() || args.size() > 2) return UsageError("parent needs a path and an optional capacity");
    unsigned long long capacity = 260;
    if (args.size() == 2 && (!ParseUnsigned(args[1], capacity) || capacity > 4096))
        return UsageError("capacity must be a number from 0 to 4096");
    char buffer[4096 + 1] = {};
    const unsigned long length =
        CekFileLib::GetParentDir(args[0].c_str(), buffer, static_cast<unsigned long>(capacity));
    if (length == 0xFFFFFFFFul) {
        Print("refused (0xFFFFFFFF): unusable path or capacity\n");
        return kFailure;
    }
    if (length == 0) {
        Print("no parent part (0)\n");
        return kSuccess;
    }
    Print("parent %s, length %lu\n", Quote(buffer).c_str(), length);
    return kSuccess;
}

int MakeDir(const Args& args, const Options&) {
    if (args.size() != 1) return UsageError("mkdir needs one path");
    const int made = CekFileLib::CreateDir(args[0].c_str());
    Print("CreateDir %s: %d\n", Quote(args[0]).c_str(), made);
    return made ? kSuccess : kFailure;
}

int Copy(const Args& args, const Options& options) {
    if (args.size() != 2) return UsageError("copy needs a source and a destination");
    const auto include = options.find("--include");
    const auto exclude = options.find("--exclude");
    const int recurse = options.count("--no-recurse") ? 0 : 1;
    const int fail_if_exists = options.count("--keep-existing") ? 1 : 0;
    const int stop_on_error = options.count("--stop-on-error") ? 1 : 0;
    const char* const include_list = include == options.end() ? nullptr : include->second.c_str();
    const char* const exclude_list = exclude == options.end() ? nullptr : exclude->second.c_str();
    const int copied = CekFileLib::CopyTreeEx(args[0].c_str(), args[1].c_str(), include_list, exclude_list, recurse,
                                              fail_if_exists, stop_on_error);
    Print("CopyTreeEx %s -> %s (include %s, exclude %s, recurse %d, keep existing %d, stop on error %d): %d\n",
          Quote(args[0]).c_str(), Quote(args[1]).c_str(), include_list ? Quote(include_list).c_str() : "all",
          exclude_list ? Quote(exclude_list).c_str() : "none", recurse, fail_if_exists, stop_on_error, copied);
    return copied ? kSuccess : kFailure;
}

int CopySimple(const Args& args, const Options&) {
    if (args.size() != 2) return UsageError("copy-simple needs a source and a destination");
    const int copied = CekFileLib::CopyTree(args[0].c_str(), args[1].c_str());
    Print("CopyTree %s -> %s: %d\n", Quote(args[0]).c_str(), Quote(args[1]).c_str(), copied);
    return copied ? kSuccess : kFailure;
}

int File(const Args& args, const Options&) {
    if (args.size() != 1) return UsageError("file needs one path");
    CekFile file(args[0].c_str());
    const int exists = file.Exists();
    char last = 0;
    const int has_last = file.GetLastChar(last);
    Print("file    %s\nexists  %d\nlength  %lu\nlast    %s\n", Quote(file.FileName()).c_str(), exists, file.Length(),
          has_last ? EscapeChar(last).c_str() : "(none)");
    return exists ? kSuccess : kFailure;
}

}  // namespace probe
