// A script held in an anonymous temporary file, read through the real file
// reader and the core's own line splitting, so tests of the reader, the
// label scan and the loader see exactly the bytes and offsets a script on
// disk gives.
#pragma once

#include <cstdio>
#include <string>

#include "base/config.h"
#include "text/file_reader.h"
#include "text/script_source.h"

struct ScriptFile {
    FILE* file = nullptr;
    quern::Reader reader{};
    quern::ScriptSource source{};

    explicit ScriptFile(const std::string& bytes) {
        file = tmpfile();
        if (!file) return;
        fwrite(bytes.data(), 1, bytes.size(), file);
        fflush(file);
        reader = quern::file_reader(file);
        quern::source_open(source, reader, nullptr);
    }
    ~ScriptFile() {
        if (file) fclose(file);
    }
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

    // One line read as the scan and the loader make it: the text and its length.
    int32_t read(std::string& text) {
        char line[quern::SOURCE_LINE_SIZE];
        int32_t length = quern::source_read_line(source, line, quern::SOURCE_LINE_SIZE);
        text = length >= 0 ? std::string(line, (size_t)length) : std::string();
        return length;
    }
    int32_t tell() { return quern::source_tell(source); }
    void seek(int32_t offset) { quern::source_seek(source, offset); }
};
