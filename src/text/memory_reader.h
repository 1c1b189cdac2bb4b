// The reader over a script in memory, as the run driver sees it.
#pragma once

#include "quern.hpp"

namespace quern {

// The memory reader's read function.
int32_t memory_read(void* context, int32_t offset, char* buffer, int32_t size);

// Why the script a memory reader was made over cannot be read (null when
// it can, and for every other reader): bytes missing for a size above 0,
// or a negative size.
const char* refuse_memory_script(const Reader& reader);

}  // namespace quern
