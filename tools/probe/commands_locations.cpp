#include <cstdio>
#include <string>

#include "tools/probe/probe.h"
#include "vozora.h"

namespace probe {

namespace {

// The application numbers as vozora.h publishes them; "apps" shows whether
// the library still answers each name with its published number.
const char* const kPublishedApplications[] = {
    "VUROZO", "REZIRI", "KAVEMU", "TORIVA", "MELUZA", "DAKOPI", "SUVEKI", "FARODU", "LIMEZO", "NOKATU",
    "PEVIRA", "GULOSE", "BAZIMO", "HEKURO", "WODENI", "RAMIZU", "ZEPOLA", "KUNAVI", "TIFEMO", "SOBUDA",
    "MAREKU", "VONIPE", "DUSEMA", "LAKOVU", "FIRUDE", "PONEDA", "JAVIRO", "KEMUSA", "BORIZE", "NAVELU",
    "TUKOMI", "SEDIKA", "GOMAVE", "ZIRUKO", "HALEPU", "MUDOVI", "REKANO", "VILOSU", "DEFARI", "KOTUNE",
    "PAZIVU", "LUREMA", "WIKODA", "NEZUFO", "SAVURI", "TEMIRU", "ZOKALE",
};

void PrintRow(const char* getter, int result, const char* text) {
    Print("%-26s %d  %s\n", getter, result, result ? Quote(text).c_str() : "(untouched)");
}

}  // namespace

void ReportMissingSettings(unsigned settings) {
    // A setting without a value is one whose getter fails or gives the empty text.
    struct Check {
        Setting setting;
        const char* name;
        int (*get)(char*);
    } const checks[] = {
        {kSystemCacheDir, "SystemCacheDir", CekAppFiles::GetSystemDir},
        {kSourceDir, "SourceDir", CekAppFiles::GetDVADir},
        {kTemplatesDir, "TemplatesDir", CekAppFiles::GetTemplatesDir},
        {kWorkingDir, "WorkingDir", CekAppFiles::GetProjectBaseDir},
        {kComponentsDir, "ComponentsDir", CekAppFiles::GetCompdefDir},
    };
    std::string missing;
    for (const Check& check : checks) {
        char value[512] = {};
        if ((settings & check.setting) && (!check.get(value) || value[0] == '\0'))
            missing += (missing.empty() ? "" : ", ") + std::string(check.name);
    }
    if (missing.empty()) return;
    // Flushed first: where both streams go to one place, the line follows the answers.
    std::fflush(stdout);
    PrintError(
        "vozora-probe: installation settings missing: %s (looked for in "
        "HKEY_CURRENT_USER\\Software\\Vozora\\Installation, then "
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vozora\\Installation)\n",
        missing.c_str());
}

int Dirs(const Args& args, const Options&) {
    if (!args.empty()) return UsageError("dirs takes no arguments");
    struct Getter {
        const char* name;
        int (*get)(char*);
    } const getters[] = {
        {"GetSystemDir", CekAppFiles::GetSystemDir},
        {"GetDVADir", CekAppFiles::GetDVADir},
        {"GetTemplatesDir", CekAppFiles::GetTemplatesDir},
        {"GetProjectBaseDir", CekAppFiles::GetProjectBaseDir},
        {"GetCompdefDir", CekAppFiles::GetCompdefDir},
        {"GetRaroruFile", CekAppFiles::GetRaroruFile},
        {"GetStdRefFile", CekAppFiles::GetStdRefFile},
        {"GetStdTextFile", CekAppFiles::GetStdTextFile},
        {"GetRazizAddressFile", CekAppFiles::GetRazizAddressFile},
        {"GetEKSRefFile", CekAppFiles::GetEKSRefFile},
        {"GetOperateRefFile", CekAppFiles::GetOperateRefFile},
        {"GetPFDPIDCrossMapFile", CekAppFiles::GetPFDPIDCrossMapFile},
    };
    Print("%-26s %s  %s\n", "getter", "ok", "value");
    int all = 1;
    for (const Getter& getter : getters) {
        char buffer[512] = {};
        const int result = getter.get(buffer);
        PrintRow(getter.name, result, buffer);
        all &= result;
    }
    char buffer[512] = {};
    int result = CekAppFiles::GetCustomXFile("VUROZO", buffer);
    PrintRow("GetCustomXFile(VUROZO)", result, buffer);
    all &= result;
    for (const EK_DWG_TYPE kind : {EK_DWG_PFD, EK_DWG_PID}) {
        const char* label = kind == EK_DWG_PFD ? "PFD" : "PID";
        char path[512] = {};
        result = CekAppFiles::GetDrawingRefFile(kind, path);
        std::string name = std::string("GetDrawingRefFile(") + label + ")";
        PrintRow(name.c_str(), result, path);
        all &= result;
        char file[512] = {}, object[512] = {};
        result = CekDrawingRef::GetRefInfo(kind, file, object);
        name = std::string("GetRefInfo(") + label + ")";
        Print("%-26s %d  %s, object %s\n", name.c_str(), result, Quote(file).c_str(), Quote(object).c_str());
        all &= result;
    }
    ReportMissingSettings(kEverySetting);
    return all ? kSuccess : kFailure;
}

int App(const Args& args, const Options&) {
    if (args.size() != 1) return UsageError("app needs one name");
    int number = -1;
    const int found = CekAppFiles::GetAppNumber(args[0].c_str(), number);
    Print("application %s: number %d (%d)\n", Quote(args[0]).c_str(), number, found);
    return found ? kSuccess : kFailure;
}

int Apps(const Args& args, const Options&) {
    if (!args.empty()) return UsageError("apps takes no arguments");
    bool all = true;
    int published = 0;
    for (const char* name : kPublishedApplications) {
        int number = -1;
        const int found = CekAppFiles::GetAppNumber(name, number);
        const bool same = found != 0 && number == published;
        Print("%2d  %s%s\n", published, name,
              same    ? ""
              : found ? "  (the library gives another number)"
                      : "  (not found by the library)");
        all = all && same;
        ++published;
    }
    return all ? kSuccess : kFailure;
}

}  // namespace probe
