// Varedev, the suite's list library, as vozora calls it.
#ifndef VOZORA_SUITE_VAREDEV_H
#define VOZORA_SUITE_VAREDEV_H

#if defined(VAREDEV_BUILDING_DLL)
#define VAREDEV_API __declspec(dllexport)
#else
#define VAREDEV_API __declspec(dllimport)
#endif

extern "C" {

// Takes the first name off a list that dir_get_subdirlist_s filled (names
// each followed by '\n'), in place, into out (512 bytes). 1 when a name was
// taken, 0 when the list was empty; list[0] is NUL once the last is taken.
VAREDEV_API int list_pop_first(char* list, char* out);

}

#endif  // VOZORA_SUITE_VAREDEV_H
