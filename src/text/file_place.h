// Where a byte of the script stands as a person editing the file sees it.
#pragma once

#include <cstdint>

#include "text/script_source.h"

namespace quern {

// The physical line of the byte at file offset `offset` (every line of the
// file counted, from 1) and its column in that line (from 1, in bytes; a
// byte-order mark at the start of the file takes no column), found by
// reading the script from its start. An offset at the end of the script
// stands just after its last byte. False, with both 0, when the script
// cannot be read.
bool find_file_place(ScriptSource& source, int32_t offset, int32_t* line, int32_t* column);

}  // namespace quern
