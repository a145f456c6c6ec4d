#include <cstdio>

#include "tools/probe/probe.h"
#include "vozora.h"

namespace probe {

namespace {

const char* SideOf(const char* name) {
    struct Side {
        int (*test)(const char*);
        const char* text;
    } const sides[] = {
        {CekAppSimUtils::IsTopInletStream, "top inlet"},       {CekAppSimUtils::IsTopOutletStream, "top outlet"},
        {CekAppSimUtils::IsBottomInletStream, "bottom inlet"}, {CekAppSimUtils::IsBottomOutletStream, "bottom outlet"},
        {CekAppSimUtils::IsLeftInletStream, "left inlet"},     {CekAppSimUtils::IsLeftOutletStream, "left outlet"},
        {CekAppSimUtils::IsRightInletStream, "right inlet"},   {CekAppSimUtils::IsRightOutletStream, "right outlet"},
    };
    // The first test that accepts the name decides, so the order of the table matters if a name
    // satisfies more than one.
    for (const Side& side : sides) {
        if (side.test(name)) return side.text;
    }
    return "no side";
}

}  // namespace

int Stream(const Args& args, const Options&) {
    if (args.empty()) return UsageError("stream needs at least one name");
    int all = 1;
    for (const std::string& name : args) {
        const char* text = name.c_str();
        const int is_stream = CekAppSimUtils::IsStream(text);
        const char* direction = CekAppSimUtils::IsInletStream(text)    ? "inlet"
                                : CekAppSimUtils::IsOutletStream(text) ? "outlet"
                                                                       : "neither";
        Print("%-16s stream %d  %-7s  %s\n", Quote(name).c_str(), is_stream, direction, is_stream ? SideOf(text) : "-");
        all &= is_stream;
    }
    return all ? kSuccess : kFailure;
}

int Point(const Args& args, const Options&) {
    if (args.size() != 1) return UsageError("point needs one text");
    CekPoint point(args[0].c_str());
    char text[36] = {};
    point.GetValue(text);
    Print("read %s as x=%d y=%d z=%d, written back as %s\n", Quote(args[0]).c_str(), point.X(), point.Y(), point.Z(),
          Quote(text).c_str());
    return kSuccess;
}

int Ref(const Args& args, const Options&) {
    unsigned long long kind = 0;
    if (args.size() != 2 || !ParseUnsigned(args[0], kind) || kind > 0x7FFFFFFF)
        return UsageError("ref needs a drawing kind (1 or 2) and a key");
    const EK_DWG_TYPE drawing = static_cast<EK_DWG_TYPE>(kind);
    char file[512] = {}, object[512] = {}, value[512] = {};
    const int info = CekDrawingRef::GetRefInfo(drawing, file, object);
    Print("reference file %s, object %s (%d)\n", Quote(file).c_str(), Quote(object).c_str(), info);
    const int found = CekDrawingRef::GetRefObject(drawing, args[1].c_str(), value);
    Print("GetRefObject %s: %d", Quote(args[1]).c_str(), found);
    if (found == 1) Print(", %s", Quote(value).c_str());
    Print("\n");
    ReportMissingSettings(kSystemCacheDir);
    return found == 1 ? kSuccess : kFailure;
}

int Comp(const Args& args, const Options&) {
    if (args.size() != 1) return UsageError("comp needs a component path or name");
    char file[512] = {}, object[512] = {};
    const int has_file = CekDrawingRef::GetRefCompFile(args[0].c_str(), file);
    const int has_object = CekDrawingRef::GetRefCompObjectName(args[0].c_str(), object);
    Print("definition file %s (%d)\nobject name     %s (%d)\n", Quote(file).c_str(), has_file, Quote(object).c_str(),
          has_object);
    ReportMissingSettings(kComponentsDir);
    return has_file && has_object ? kSuccess : kFailure;
}

}  // namespace probe
