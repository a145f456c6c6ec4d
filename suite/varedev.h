// Varedev, the suite's list library, as vozora calls it.
#ifndef VOZORA_SUITE_VAREDEV_H
#define VOZORA_SUITE_VAREDEV_H

#if !defined(_WIN32)
#define VAREDEV_API
#elif defined(VAREDEV_BUILDING_DLL)
#define VAREDEV_API __declspec(dllexport)
#else
#define VAREDEV_API __declspec(dllimport)
#endif

extern "C" {

// Takes the first name off a list that dir_get_subdirlist_s filled (names
// each followed by '\n'), in place, into out (512 bytes). 1 when a name was
// taken, 0 when the list was empty; list[0] is NUL once the last is taken.
VAREDEV_API int list_pop_first(char* list, char* out);

// Lists of texts, and slots of ordered key/value pairs within a list. A
// pointer that is not a live list of this library is refused like a null one.

VAREDEV_API void* list2_create(void);
VAREDEV_API void list2_destroy(void* list);
// Appends a copy of text; the new number of items, or -1.
VAREDEV_API int list2_append(void* list, const char* text);
VAREDEV_API int list2_length(void* list);
// The item's text, or null past the end or for a bad position; valid until
// the next call into the library. cursor is this library's and may be ignored.
VAREDEV_API const char* list2_get_item(void* list, int position, void** cursor);
// Appends a copy of the pair to slot's pairs (any non-null pointer names a
// slot), duplicate keys kept in order; 1, or 0 for a null argument or a
// non-null reserved.
VAREDEV_API int list2_add_slot_value(void* list, void* slot, const char* key, const char* value, void* reserved);
VAREDEV_API int list2_slot_size(void* list, void* slot);
// The index-th pair of slot, in order; 1/0.
VAREDEV_API int list2_slot_pair(void* list, void* slot, int index, const char** key, const char** value);
}

#endif  // VOZORA_SUITE_VAREDEV_H
