// vezuvo, the suite's registry library, as vozora calls it.
#ifndef VOZORA_SUITE_VEZUVO_H
#define VOZORA_SUITE_VEZUVO_H

#if !defined(_WIN32)
#define VEZUVO_API
#elif defined(VEZUVO_BUILDING_DLL)
#define VEZUVO_API __declspec(dllexport)
#else
#define VEZUVO_API __declspec(dllimport)
#endif

extern "C" {

// Reads the REG_SZ setting name of Software\Vozora\Installation (HKCU, then
// HKLM) into buffer; 1 when it fits capacity with its terminator, else 0 and
// buffer untouched.
VEZUVO_API int VEZUvoGetInstallDir(const char* name, char* buffer, int capacity);
}

#endif  // VOZORA_SUITE_VEZUVO_H
