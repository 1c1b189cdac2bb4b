// The reader over a script in memory, as the run driver sees it.
#pragma once

#include "quern.hpp"

namespace quern {

// Why the script a memory reader was made over cannot be read (null when
// it can, and for every other reader): bytes missing for a size above 0,
// or a negative size.
const char* refuse_memory_script(const Reader& reader);

}  // namespace quern
