// A script held in an anonymous temporary file, read through the real file
// reader, so tests of the reader, the label scan and the loader see exactly
// the bytes and offsets a script on disk gives.
#pragma once

#include <cstdio>
#include <string>

#include "base/config.h"
#include "text/file_reader.h"

struct ScriptFile {
    FILE* file = nullptr;
    quern::FileScript source{};
    quern::Reader reader{};

    explicit ScriptFile(const std::string& bytes) {
        file = tmpfile();
        if (!file) return;
        fwrite(bytes.data(), 1, bytes.size(), file);
        rewind(file);
        reader = quern::file_reader(source, file);
    }
    ~ScriptFile() {
        if (file) fclose(file);
    }
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

    // One read as the scan and the loader make it: the text and its length.
    int32_t read(std::string& text) {
        char line[quern::SOURCE_LINE_SIZE];
        int32_t length = reader.read_line(reader.context, line, quern::SOURCE_LINE_SIZE);
        text = length >= 0 ? std::string(line, (size_t)length) : std::string();
        return length;
    }
    int32_t tell() { return reader.tell(reader.context); }
    bool seek(int32_t offset) { return reader.seek(reader.context, offset); }
};
