#include "text/script_source.h"

namespace quern {

namespace {

// Ends a line piece of `consumed` bytes copied into the buffer: terminates
// it and turns a CR LF at its end into LF. Returns the length of the text.
int32_t end_line_piece(char* buffer, int32_t consumed) {
    buffer[consumed] = '\0';
    if (consumed > 1 && buffer[consumed - 2] == '\r' && buffer[consumed - 1] == '\n') {
        buffer[consumed - 2] = '\n';
        buffer[consumed - 1] = '\0';
        return consumed - 1;
    }
    return consumed;
}

// Brings the byte at `offset` into the block: true when it is there;
// false at the end of the script, or with *failure set to the reason. A
// read that goes on from the block's last byte fills the rest of it, so
// that finding the end (or a short read) keeps what the block holds.
bool fetch_block(ScriptSource& source, int32_t offset, int32_t* failure) {
    if (source.end >= 0 && offset >= source.end) return false;
    if (offset >= STOP_CHECKS_FROM && stop_requested(source.stop_request)) {
        *failure = LINE_STOPPED;
        return false;
    }
    bool appends = offset - source.block_offset == source.block_length && source.block_length < SCRIPT_BLOCK_SIZE;
    if (!appends) {
        source.block_offset = offset;
        source.block_length = 0;
    }
    int32_t room = SCRIPT_BLOCK_SIZE - source.block_length;
    int32_t given = source.reader.read(source.reader.context, offset, source.block + source.block_length, room);
    if (given < 0 || given > room) {
        source.block_length = 0;
        *failure = LINE_READ_ERROR;
        return false;
    }
    if (given == 0) {
        // Nothing where an earlier read found bytes: the reader lost them.
        if (source.end >= 0) {
            *failure = LINE_READ_ERROR;
            return false;
        }
        source.end = offset;
        return false;
    }
    // The end once found stands: bytes the reader gives beyond it are not
    // the script the run was started on.
    if (source.end >= 0 && given > source.end - offset) given = source.end - offset;
    source.block_length += given;
    return true;
}

}  // namespace

void source_open(ScriptSource& source, const Reader& reader, const quern_stop_flag* stop_request) {
    source.reader = reader;
    source.stop_request = stop_request;
    source.offset = 0;
    source.end = -1;
    source.block_offset = 0;
    source.block_length = 0;
}

int32_t source_read_line(ScriptSource& source, char* buffer, int32_t size) {
    int32_t consumed = 0;
    int32_t failure = 0;
    while (consumed < size - 1) {
        int32_t at = source.offset + consumed;
        int32_t in_block = at - source.block_offset;
        if (at < source.block_offset || in_block >= source.block_length) {
            if (!fetch_block(source, at, &failure)) break;
            in_block = at - source.block_offset;
        }
        // Offsets are 31-bit: no byte of a script may stand at 2^31 - 1.
        if (at == INT32_MAX) {
            failure = LINE_TOO_LARGE;
            break;
        }
        char c = source.block[in_block];
        buffer[consumed++] = c;
        if (c == '\n') break;
    }
    if (failure) {
        buffer[0] = '\0';
        return failure;
    }
    if (consumed == 0) {
        buffer[0] = '\0';
        return LINE_END_OF_SCRIPT;
    }
    source.offset += consumed;
    return end_line_piece(buffer, consumed);
}

}  // namespace quern
