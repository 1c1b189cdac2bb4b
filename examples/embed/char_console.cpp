#include "char_console.h"

namespace quern_embed {

namespace {

bool device_write(void* context, const char* text, size_t length) {
    const CharDevice& device = *static_cast<const CharDevice*>(context);
    for (size_t i = 0; i < length; i++) device.put_char(text[i]);
    return true;
}

// A character device sends each byte as it gets it: nothing waits in a buffer.
bool device_flush(void*) { return true; }

int device_read_char(void* context) {
    const CharDevice& device = *static_cast<const CharDevice*>(context);
    return device.get_char ? device.get_char() : -1;
}

}  // namespace

quern::Console char_console(const CharDevice& device) {
    return {device_write, device_flush, device_read_char, const_cast<CharDevice*>(&device)};
}

}  // namespace quern_embed
