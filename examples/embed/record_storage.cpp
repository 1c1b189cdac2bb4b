// The run's record in static memory: the firmware hands it to every run
// (Config.record_memory), so nothing is allocated for it, and the core is
// built to allocate nothing (QUERN_ALLOCATE_RECORD 0). Its size is the
// size of the interpreter's record as the build's profile makes it, known
// only to the core's own headers; the size report reads it back from the
// image (the size of this symbol).
#include "record_storage.h"

#include "interp/interpreter.h"

alignas(quern::Interpreter) unsigned char quern_record[sizeof(quern::Interpreter)];
extern const size_t quern_record_bytes = sizeof quern_record;
