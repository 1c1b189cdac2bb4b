// A script held in memory (a constant array in flash, a fuzzer's input).
#include "text/memory_reader.h"

#include <cstring>

namespace quern {

namespace {

int32_t memory_read(void* context, int32_t offset, char* buffer, int32_t size) {
    const MemoryScript& script = *static_cast<const MemoryScript*>(context);
    if (offset < 0) return READ_ERROR;
    if (offset >= script.size) return 0;
    int32_t given = script.size - offset < size ? script.size - offset : size;
    memcpy(buffer, script.bytes + offset, (size_t)given);
    return given;
}

}  // namespace

const char* refuse_memory_script(const Reader& reader) {
    if (reader.read != memory_read) return nullptr;
    if (!reader.context) return "REXX ERROR: SCRIPT BYTES MISSING";
    const MemoryScript& script = *static_cast<const MemoryScript*>(reader.context);
    if (script.size < 0) return "REXX ERROR: SCRIPT SIZE NEGATIVE";
    if (script.size > 0 && !script.bytes) return "REXX ERROR: SCRIPT BYTES MISSING";
    return nullptr;
}

}  // namespace quern

// The size is kept as given, so that a negative one is refused when a run
// starts; reads never give bytes below offset 0 or past the size either way.
// Without a script to point at, the reader is one every run refuses.
extern "C" quern_reader quern_memory_reader(quern_memory_script* script, const char* bytes, int32_t size) {
    if (script) {
        script->bytes = bytes;
        script->size = size;
    }
    return {quern::memory_read, script};
}
