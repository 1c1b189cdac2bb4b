// The run's record in static memory: the firmware hands it to every run
// (Config.record_memory), so nothing is allocated for it. Its size is the
// size of the interpreter's record as the build's profile makes it, known
// only to the core's own headers; the size report reads it back from the
// image (the size of this symbol).
#include <cstddef>

#include "interp/interpreter.h"

alignas(8) unsigned char quern_record[sizeof(quern::Interpreter)];
extern const size_t quern_record_bytes = sizeof quern_record;
