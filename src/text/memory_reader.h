// The reader over a script in memory, as the run driver sees it: a run
// never reads through a MemoryScript that other runs may share, but
// through a copy with a position of its own in its record.
#pragma once

#include "quern.h"

namespace quern {

// Whether `reader` is one that memory_reader made.
bool is_memory_reader(const Reader& reader);

// Why the script a memory reader was made over cannot be read (null when
// it can): bytes missing for a size above 0, or a negative size.
const char* refuse_memory_script(const Reader& reader);

// A reader over the same bytes as `shared` (a memory reader), reading
// through `own`, which starts at the first byte.
Reader private_memory_reader(MemoryScript& own, const Reader& shared);

}  // namespace quern
