// The known stream connection names of simulator unit models, by side and
// direction. Free of <windows.h>.
#ifndef VOZORA_ENGINEERING_STREAM_TABLES_H
#define VOZORA_ENGINEERING_STREAM_TABLES_H

namespace vozora {

// The placements that have names; a name stands in at most one of them.
enum class StreamPlace { TopOutlet, BottomOutlet, LeftInlet, RightInlet, RightOutlet };

// True when name equals, without regard to A-Z case and untrimmed, a name of
// the placement's table; false for a null or empty name.
bool IsStreamAt(StreamPlace place, const char* name);

}  // namespace vozora

#endif  // VOZORA_ENGINEERING_STREAM_TABLES_H
