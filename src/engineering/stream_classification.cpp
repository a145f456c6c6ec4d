// Where a stream connection sits on a unit, from its name alone.
#include "src/engineering/stream_tables.h"
#include "vozora.h"

using vozora::IsStreamAt;
using vozora::StreamPlace;

// A null or empty name gives 0, as every placement test below rejects it.
int CekAppSimUtils::IsStream(const char* name) { return IsInletStream(name) || IsOutletStream(name) ? 1 : 0; }

// Combines the four sides, stopping at the first that matches. The top and bottom tests are
// constant, so only the left and right tables decide.
int CekAppSimUtils::IsInletStream(const char* name) {
    return IsTopInletStream(name) || IsLeftInletStream(name) || IsBottomInletStream(name) || IsRightInletStream(name)
               ? 1
               : 0;
}

// The left side is constant here, leaving the top, bottom and right tables to decide.
int CekAppSimUtils::IsOutletStream(const char* name) {
    return IsTopOutletStream(name) || IsLeftOutletStream(name) || IsBottomOutletStream(name) ||
                   IsRightOutletStream(name)
               ? 1
               : 0;
}

// No connection enters at the top or bottom or leaves at the left.
int CekAppSimUtils::IsTopInletStream(const char*) { return 0; }
int CekAppSimUtils::IsBottomInletStream(const char*) { return 0; }
int CekAppSimUtils::IsLeftOutletStream(const char*) { return 0; }

int CekAppSimUtils::IsTopOutletStream(const char* name) { return IsStreamAt(StreamPlace::TopOutlet, name) ? 1 : 0; }

int CekAppSimUtils::IsBottomOutletStream(const char* name) {
    return IsStreamAt(StreamPlace::BottomOutlet, name) ? 1 : 0;
}

// The table decides, not the wording: "SIDE EXCHANGER EXIT STREAM" is an inlet here.
int CekAppSimUtils::IsLeftInletStream(const char* name) { return IsStreamAt(StreamPlace::LeftInlet, name) ? 1 : 0; }

// "Reflux" is the one name that gives 1, in any ASCII case.
int CekAppSimUtils::IsRightInletStream(const char* name) { return IsStreamAt(StreamPlace::RightInlet, name) ? 1 : 0; }

// "SIDE EXCHANGER INLET STREAM" gives 1 here, despite the word INLET.
int CekAppSimUtils::IsRightOutletStream(const char* name) { return IsStreamAt(StreamPlace::RightOutlet, name) ? 1 : 0; }
