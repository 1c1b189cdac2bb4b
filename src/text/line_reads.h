// What every reader shares: how a line read into a buffer is ended.
#pragma once

#include <cstdint>

namespace quern {

// Ends a line of `consumed` bytes read into the buffer: terminates it and
// turns a CR LF at its end into LF. Returns the length of the text. Every
// reader ends its lines here, so they all deliver lines alike.
inline int32_t end_read_line(char* buffer, int32_t consumed) {
    buffer[consumed] = '\0';
    if (consumed > 1 && buffer[consumed - 2] == '\r' && buffer[consumed - 1] == '\n') {
        buffer[consumed - 2] = '\n';
        buffer[consumed - 1] = '\0';
        return consumed - 1;
    }
    return consumed;
}

}  // namespace quern
