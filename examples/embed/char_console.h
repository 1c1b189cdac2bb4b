// The interpreter's console over two character functions, such as a UART's
// transmit and receive: output goes out a byte at a time, PULL reads bytes
// until a line feed.
#pragma once

#include "quern.hpp"

namespace quern_embed {

struct CharDevice {
    void (*put_char)(char c);
    int (*get_char)();  // next input byte, -1 when there is none; may be null
};

// A console that drives `device`, for a run's Config. The device record
// must outlive the runs that use the console.
quern::Console char_console(const CharDevice& device);

}  // namespace quern_embed
