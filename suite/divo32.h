// divo32, the suite's object store, as vozora calls it.
#ifndef VOZORA_SUITE_DIVO32_H
#define VOZORA_SUITE_DIVO32_H

#if !defined(_WIN32)
#define DIVO32_API
#elif defined(DIVO32_BUILDING_DLL)
#define DIVO32_API __declspec(dllexport)
#else
#define DIVO32_API __declspec(dllimport)
#endif

extern "C" {

// Reference lookups. A reference file is text: a line "[NAME]" opens the
// object NAME; inside it "KEY=VALUE" holds one entry (KEY is everything
// before the first "=", exactly as written; VALUE at most 511 characters).

// Opens file for lookups; 1 when it could be read. Opens are counted per
// file, without regard to letter case of the path; the first open reads the
// file in, and lookups see that content until the last open is closed.
DIVO32_API int _ek_ld_31(const char* file);
// 1 and VALUE written to out (512 bytes) when object holds key; 0 when the
// object or key is missing, or for a null argument; -1 when file is not open
// or unreadable. out is written only on 1.
// options is reserved: pass ""; any other text is refused with 0.
DIVO32_API int _ek_ld_10(const char* file, const char* object, const char* key, char* out, const char* options);
// Closes one open of file; 1 when it was open.
DIVO32_API int _ek_ld_33(const char* file);

// This process's object store: one "KEY=VALUE" line per entry in its file.

// Binds the store to path and loads it (a missing file is an empty store); 1/0.
DIVO32_API int l_obj_open(const char* path);
// Unbinds the store, dropping uncommitted changes.
DIVO32_API void l_obj_close(void);
// Changes the store in memory; 1/0.
DIVO32_API int l_obj_set(const char* key, const char* value);
// Reads a value into out of capacity bytes; out written only on 1.
DIVO32_API int l_obj_get(const char* key, char* out, int capacity);
// Replaces the store's file as a whole with the store (mode 0 only).
DIVO32_API int l_obj_commit(int mode);
// Reads the file again, dropping uncommitted changes.
DIVO32_API int l_obj_reload(void);
}

#endif  // VOZORA_SUITE_DIVO32_H
