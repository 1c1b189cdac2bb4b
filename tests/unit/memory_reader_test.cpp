// The memory reader must deliver exactly what the file reader delivers for
// the same bytes: the same line pieces, lengths and offsets from any place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quern.hpp"
#include "script_file_helpers.h"

using namespace quern;

namespace {

// One read as the caller sees it. The defaulted comparison covers all three fields, so a reader
// that returns the right text from a wrong offset still fails.
struct Read {
    int32_t offset_before;
    int32_t length;
    std::string text;
    bool operator==(const Read&) const = default;
};

std::vector<Read> read_all(const Reader& reader, int32_t from) {
    std::vector<Read> reads;
    ScriptSource source;
    source_open(source, reader, nullptr);
    source_seek(source, from);
    for (;;) {
        char line[SOURCE_LINE_SIZE];
        int32_t at = source_tell(source);
        int32_t length = source_read_line(source, line, SOURCE_LINE_SIZE);
        reads.push_back({at, length, length >= 0 ? std::string(line, (size_t)length) : std::string()});
        if (length < 0) return reads;
    }
}

}  // namespace

TEST(MemoryReader, DeliversWhatTheFileReaderDelivers) {
    const std::string scripts[] = {
        "",
        "say 1",
        "say 1\nsay 2\n",
        "a\r\nb\rc\r\n\r\n",
        std::string(254, 'x') + "\r\n" + "tail",
        std::string(600, 'y') + "\n" + std::string(255, 'z') + "\n",
        std::string("ab\0cd\nef", 8),
    };
    for (const std::string& bytes : scripts) {
        ScriptFile file(bytes);
        MemoryScript source;
        Reader memory = memory_reader(source, bytes.data(), (int32_t)bytes.size());
        // The starting points include the middle of a line, the exact end and five bytes past it,
        // where the seek must still succeed.
        for (int32_t from : {0, 1, 3, (int32_t)bytes.size(), (int32_t)bytes.size() + 5}) {
            EXPECT_EQ(read_all(memory, from), read_all(file.reader, from)) << "from " << from << " in " << bytes.size()
                                                                          << " bytes";
        }
    }
}

TEST(MemoryReader, ReadsWithinItsBytesOnly) {
    MemoryScript source;
    Reader reader = memory_reader(source, "x\nyz", 4);
    char bytes[8] = {};
    EXPECT_LT(reader.read(reader.context, -1, bytes, 8), 0);
    EXPECT_EQ(reader.read(reader.context, 2, bytes, 8), 2);
    EXPECT_EQ(std::string(bytes, 2), "yz");
    EXPECT_EQ(reader.read(reader.context, 0, bytes, 1), 1);
    EXPECT_EQ(reader.read(reader.context, 4, bytes, 8), 0);
    // A negative size (refused when a run starts) gives nothing either.
    reader = memory_reader(source, "x\n", -5);
    EXPECT_EQ(reader.read(reader.context, 0, bytes, 8), 0);
}
