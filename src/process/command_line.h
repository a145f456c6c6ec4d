// How a started program's command line is formed, and which program keeps
// its own object store. Pure text rules, free of <windows.h>.
#ifndef VOZORA_PROCESS_COMMAND_LINE_H
#define VOZORA_PROCESS_COMMAND_LINE_H

#include <cstddef>

namespace vozora {

// True when program is given and not empty, arguments is given, and the
// command line of both fits a buffer of capacity bytes.
bool FitsCommandLine(const char* program, const char* arguments, std::size_t capacity);

// Zero-fills buffer and writes "\"program\" arguments" into it; the caller
// has checked FitsCommandLine.
void ComposeCommandLine(char* buffer, std::size_t capacity, const char* program, const char* arguments);

// True when program is the cost-estimation program: its path contains
// "reziri.exe" anywhere, in any letter case.
bool IsCostEstimator(const char* program);

}  // namespace vozora

#endif  // VOZORA_PROCESS_COMMAND_LINE_H
