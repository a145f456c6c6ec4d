/*
 * Reports a name's table number; an unknown name also sets number to -1.
 */
#include "src/locations/application_table.h"
#include "vozora.h"

int CekAppFiles::GetAppNumber(const char* appName, int& number) {
    if (appName == nullptr || appName[0] == '\0') return 0;
    number = vozora::FindApplicationNumber(appName);
    return number != -1 ? 1 : 0;
}
