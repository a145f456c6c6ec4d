// Standard output and error. A console shows UTF-16 characters, while the
// library's texts are in the ANSI code page and a console's own code page is
// the OEM one: a letter beyond ASCII written as bytes would show as another.
// So a console gets the text converted from the ANSI code page, anything else
// (a file, a pipe) the bytes as they are.
#include <windows.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/probe/probe.h"

namespace probe {

namespace {

// The errno of the first failed write to standard output, 0 while none failed.
int output_error = 0;

// The console behind stream, or null when it goes elsewhere.
HANDLE ConsoleOf(FILE* stream) {
    const HANDLE handle = ::GetStdHandle(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) ? handle : nullptr;
}

bool WriteToConsole(HANDLE console, const std::string& text) {
    if (text.empty()) return true;
    const int length = static_cast<int>(text.size());
    const int wide_length = ::MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    if (wide_length <= 0) return false;
    std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text.data(), length, &wide[0], wide_length);
    DWORD written = 0;
    return ::WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide_length), &written, nullptr) &&
           written == static_cast<DWORD>(wide_length);
}

void Write(FILE* stream, const char* format, va_list arguments) {
    va_list measure;
    va_copy(measure, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) return;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(&text[0], text.size(), format, arguments);
    text.resize(static_cast<std::size_t>(length));
    const HANDLE console = ConsoleOf(stream);
    bool written = true;
    if (console != nullptr) {
        // Whatever the runtime still holds goes first, to keep the order.
        std::fflush(stream);
        written = WriteToConsole(console, text);
        if (!written) errno = EIO;
    } else {
        written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    }
    if (!written && stream == stdout && output_error == 0) output_error = errno != 0 ? errno : EIO;
}

}  // namespace

void Print(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Write(stdout, format, arguments);
    va_end(arguments);
}

void PrintError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Write(stderr, format, arguments);
    va_end(arguments);
}

int FinishOutput(int status) {
    errno = 0;
    if (std::fflush(stdout) != 0 && output_error == 0) output_error = errno != 0 ? errno : EIO;
    if (output_error == 0) return status;
    PrintError("vozora-probe: write error: %s\n", std::strerror(output_error));
    return kFailure;
}

}  // namespace probe
