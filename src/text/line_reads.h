// What every reader shares: how a line read into a buffer is ended; and
// how the core reads through any reader, held to the contract in quern.h.
#pragma once

#include <cstdint>

#include "quern.h"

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

// The message of a reader that broke its contract or could not read.
inline constexpr char SCRIPT_READ_ERROR[] = "SCRIPT READ ERROR";

// One read_line through the reader: a length from 1 to size - 1, -1 at the
// end, READ_TOO_LARGE, or READ_ERROR, which stands for every result the
// contract does not allow (a length past the buffer, a code of the
// reader's own) as well as for the reader's own READ_ERROR. A length that
// comes back is one the buffer holds. No line is empty (it holds at least
// its line end, or the last bytes of the script), so a read of 0 bytes is
// a fault too: a reader that gave nothing, again and again, would
// otherwise keep a scan reading for ever.
inline int32_t read_script_line(const Reader& reader, char* buffer, int32_t size) {
    int32_t read = reader.read_line(reader.context, buffer, size);
    if (read == -1 || (read > 0 && read < size)) return read;
    return read == READ_TOO_LARGE ? READ_TOO_LARGE : READ_ERROR;
}

}  // namespace quern
