// Callers keep these numbers, so the order is fixed; vozora.h publishes the
// same list.
#include "src/locations/application_table.h"

#include "text.h"

namespace vozora {

namespace {

constexpr char kApplicationNames[kApplicationCount][100] = {
    "VUROZO", "REZIRI", "KAVEMU", "TORIVA", "MELUZA", "DAKOPI", "SUVEKI", "FARODU",
    "LIMEZO", "NOKATU", "PEVIRA", "GULOSE", "BAZIMO", "HEKURO", "WODENI", "RAMIZU",
    "ZEPOLA", "KUNAVI", "TIFEMO", "SOBUDA", "MAREKU", "VONIPE", "DUSEMA", "LAKOVU",
    "FIRUDE", "PONEDA", "JAVIRO", "KEMUSA", "BORIZE", "NAVELU", "TUKOMI", "SEDIKA",
    "GOMAVE", "ZIRUKO", "HALEPU", "MUDOVI", "REKANO", "VILOSU", "DEFARI", "KOTUNE",
    "PAZIVU", "LUREMA", "WIKODA", "NEZUFO", "SAVURI", "TEMIRU", "ZOKALE",
};

}  // namespace

int FindApplicationNumber(const char* name) {
    for (int number = 0; number < kApplicationCount; ++number) {
        if (CompareNoCase(name, kApplicationNames[number]) == 0) return number;
    }
    return -1;
}

}  // namespace vozora
