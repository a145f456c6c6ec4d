// The suite's applications and their fixed numbers. Pure text, free of
// <windows.h>.
#ifndef VOZORA_LOCATIONS_APPLICATION_TABLE_H
#define VOZORA_LOCATIONS_APPLICATION_TABLE_H

namespace vozora {

constexpr int kApplicationCount = 47;

// The number of the application called name (A-Z case ignored, no
// trimming), or -1 when no entry has that name. name must not be null.
int FindApplicationNumber(const char* name);

}  // namespace vozora

#endif  // VOZORA_LOCATIONS_APPLICATION_TABLE_H
