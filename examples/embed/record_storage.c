/* The run's record in static memory: the firmware hands it to every run
 * (config.record_memory), so nothing is allocated for it, and the core is
 * built to allocate nothing (QUERN_ALLOCATE_RECORD 0). Its size is that of
 * the build's profile, which quern_config.h gives in 8-byte words (words of
 * 8 bytes hold the record's alignment); the size report reads the size back
 * from the image (the size of this symbol). */
#include "record_storage.h"

#include "quern.h"

uint64_t quern_record[QUERN_RECORD_WORDS];
const size_t quern_record_bytes = sizeof quern_record;
