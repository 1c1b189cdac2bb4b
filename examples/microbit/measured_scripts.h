// The scripts the stack measurement runs besides the firmware's own: the
// small profile's deepest scripts, as byte arrays in flash (the source that
// holds them is written by CMakeLists.txt).
#pragma once

#include <cstdint>

struct MeasuredScript {
    const char* name;
    const char* bytes;
    int32_t size;
};

extern const MeasuredScript MEASURED_SCRIPTS[];
extern const int MEASURED_SCRIPT_COUNT;
