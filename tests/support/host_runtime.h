// The C runtime that the vozora DLL itself runs on, reached through that
// runtime's own exports. Tests set the host's locale and random generator
// and take their reference answers here only, so they hold whichever runtime the library
// is built on, even where the test program's own runtime is another one.
#ifndef VOZORA_TESTS_SUPPORT_HOST_RUNTIME_H
#define VOZORA_TESTS_SUPPORT_HOST_RUNTIME_H

#include <cstddef>
#include <string>

namespace vozora_test {

struct HostRuntime {
    std::string module;  // the runtime DLL's file name
    char* (*setlocale)(int category, const char* locale);
    int (*toupper)(int c);
    int (*isspace)(int c);
    int (*isleadbyte)(int c);
    int (*stricmp)(const char* a, const char* b);
    int (*strnicmp)(const char* a, const char* b, std::size_t count);
    char* (*strupr)(char* text);
    double (*strtod)(const char* text, char** end);
    void (*srand)(unsigned int seed);
    int (*rand)();
};

// The runtime that the vozora DLL imports, resolved on first use; a test that
// cannot resolve it fails there.
const HostRuntime& Runtime();

// The host's locale set to one name for a scope (LC_ALL), and "C" again
// afterwards. A name the runtime refuses leaves the locale as it was.
class ScopedHostLocale {
public:
    explicit ScopedHostLocale(const char* name);
    ~ScopedHostLocale();
    ScopedHostLocale(const ScopedHostLocale&) = delete;
    ScopedHostLocale& operator=(const ScopedHostLocale&) = delete;

    // False when the runtime refused the name.
    bool active() const { return active_; }

private:
    bool active_;
};

// The default locale and three code-page locales of other scripts, which
// upper-case and call white space different bytes.
extern const char* const kHostLocales[4];

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_HOST_RUNTIME_H
