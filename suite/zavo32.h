// Zavo32, the suite's general utility library, as vozora calls it.
#ifndef VOZORA_SUITE_ZAVO32_H
#define VOZORA_SUITE_ZAVO32_H

#if !defined(_WIN32)
#define ZAVO32_API
#elif defined(ZAVO32_BUILDING_DLL)
#define ZAVO32_API __declspec(dllexport)
#else
#define ZAVO32_API __declspec(dllimport)
#endif

extern "C" {

// Nonzero only when path names an existing directory.
ZAVO32_API int dir_exists(const char* path);
// Creates the directory and its missing parents; nonzero when it exists afterwards.
ZAVO32_API int dir_make_dir(const char* path);
// Copies the files (not the subdirectories) of source into the existing destination, overwriting; 1 when all were
// copied.
ZAVO32_API int dir_copy_dir(const char* source, const char* destination);
// Fills list (capacity bytes) with the bare names of the subdirectories that
// pattern ("DIR\*.*") finds, each name followed by '\n', NUL-terminated.
// Whole names only: a name that would not fit is left out. 1 when all fitted.
ZAVO32_API int dir_get_subdirlist_s(const char* pattern, char* list, int capacity);
// Copies one file, overwriting; 1/0.
ZAVO32_API int dir_copy_file(const char* source, const char* destination);
// Removes trailing blanks and tabs in place; 1, or 0 for null.
ZAVO32_API int str_del_blanks_trailing(char* text);
// 0 and *value set when text is a decimal number with optional trailing
// white space; nonzero leaves *value untouched.
ZAVO32_API int convert_to_double(const char* text, double* value);
}

#endif  // VOZORA_SUITE_ZAVO32_H
