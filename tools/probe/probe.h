// vozora-probe: ask the library a question from the command line.
#ifndef VOZORA_PROBE_H
#define VOZORA_PROBE_H

#include <string>
#include <vector>

namespace probe {

// Exit codes: the library reported success, failure, or the call was wrong.
enum Exit { kSuccess = 0, kFailure = 1, kUsage = 2 };

using Args = std::vector<std::string>;

// Prints a one-line reason and the usage; returns kUsage.
int UsageError(const std::string& reason);
// A printable form of any byte: 'c', '\n', '\x1a'.
std::string EscapeChar(char c);
// Quoted text with non-printable bytes escaped.
std::string Quote(const std::string& text);
// Parses a whole decimal (or 0x hexadecimal) unsigned number.
bool ParseUnsigned(const std::string& text, unsigned long long& value);

int Dirs(const Args& args);
int App(const Args& args);
int Apps(const Args& args);
int Match(const Args& args);
int Parent(const Args& args);
int MakeDir(const Args& args);
int Copy(const Args& args);
int CopySimple(const Args& args);
int File(const Args& args);
int Ps(const Args& args);
int Path(const Args& args);
int Launch(const Args& args);
int Stream(const Args& args);
int Point(const Args& args);
int Ref(const Args& args);
int Comp(const Args& args);

}  // namespace probe

#endif  // VOZORA_PROBE_H
