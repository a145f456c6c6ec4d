#include "src/process/command_line.h"

#include <cstdio>
#include <cstring>

#include "src/common/text.h"

namespace vozora {

namespace {
// Two quotation marks, a blank and the terminator around path and arguments.
constexpr std::size_t kCommandLineFrame = 4;
}  // namespace

bool FitsCommandLine(const char* program, const char* arguments, std::size_t capacity) {
    if (program == nullptr || *program == '\0' || arguments == nullptr || capacity < kCommandLineFrame) return false;
    const std::size_t room = capacity - kCommandLineFrame;
    const std::size_t programLength = BoundedLength(program, room);
    return programLength <= room && BoundedLength(arguments, room - programLength) <= room - programLength;
}

void ComposeCommandLine(char* buffer, std::size_t capacity, const char* program, const char* arguments) {
    std::memset(buffer, 0, capacity);
    std::snprintf(buffer, capacity, "\"%s\" %s", program, arguments);
}

bool IsCostEstimator(const char* program) { return ContainsNoCase(program, "reziri.exe"); }

}  // namespace vozora
