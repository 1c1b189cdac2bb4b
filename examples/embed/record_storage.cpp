// The run's record in static memory: the firmware hands it to every run
// (Config.record_memory), so nothing is allocated for it, and the core is
// built to allocate nothing (QUERN_ALLOCATE_RECORD 0). Its size and
// alignment are those of the build's profile, which quern.h gives as
// constants; the size report reads the size back from the image (the size
// of this symbol).
#include "record_storage.h"

#include "quern.hpp"

alignas(quern::RECORD_ALIGNMENT) unsigned char quern_record[quern::RECORD_SIZE];
extern const size_t quern_record_bytes = sizeof quern_record;
