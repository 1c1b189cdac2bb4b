// The file reader, and the core's splitting of what a reader gives into
// line pieces: line ends, long lines, offsets, the end of the script.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "script_file_helpers.h"

using namespace quern;

namespace {

struct Piece {
    int32_t offset;  // tell() before the read
    std::string text;
};

// Every read up to the end of the file, each with the offset it began at.
std::vector<Piece> read_all(ScriptFile& script) {
    std::vector<Piece> pieces;
    for (;;) {
        int32_t offset = script.tell();
        std::string text;
        int32_t length = script.read(text);
        if (length < 0) break;
        EXPECT_EQ((size_t)length, text.size());
        pieces.push_back({offset, text});
    }
    return pieces;
}

}  // namespace

TEST(FileReader, EmptyFileEndsAtOnceAndLeavesTheOffset) {
    ScriptFile script("");
    std::string text;
    EXPECT_EQ(script.read(text), LINE_END_OF_SCRIPT);
    EXPECT_EQ(script.tell(), 0);
}

TEST(FileReader, CrLfBecomesLfButTheOffsetCountsBothBytes) {
    ScriptFile script("a\r\nb\rc\n\r\nlast");
    std::vector<Piece> pieces = read_all(script);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].text, "a\n");
    EXPECT_EQ(pieces[1].offset, 3);
    EXPECT_EQ(pieces[1].text, "b\rc\n");  // a lone CR stays
    EXPECT_EQ(pieces[2].offset, 7);
    EXPECT_EQ(pieces[2].text, "\n");  // an empty CR LF line
    EXPECT_EQ(pieces[3].offset, 9);
    EXPECT_EQ(pieces[3].text, "last");  // no line end at the end of the file
    EXPECT_EQ(script.tell(), 13);
}

TEST(FileReader, CrLfSplitAcrossPiecesIsNotJoined) {
    // 254 characters and CR fill one read; the LF comes alone.
    std::string body(254, 'x');
    ScriptFile script(body + "\r\nnext\n");
    std::vector<Piece> pieces = read_all(script);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].text, body + "\r");
    EXPECT_EQ(pieces[1].offset, 255);
    EXPECT_EQ(pieces[1].text, "\n");
    EXPECT_EQ(pieces[2].offset, 256);
    EXPECT_EQ(pieces[2].text, "next\n");
}

TEST(FileReader, LongLinesArriveInPiecesWithTheirOwnOffsets) {
    std::string line;
    for (int i = 0; i < 600; i++) line += (char)('a' + i % 26);
    ScriptFile script(line + "\nz\n");
    std::vector<Piece> pieces = read_all(script);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].offset, 0);
    EXPECT_EQ(pieces[0].text, line.substr(0, 255));
    EXPECT_EQ(pieces[1].offset, 255);
    EXPECT_EQ(pieces[1].text, line.substr(255, 255));
    EXPECT_EQ(pieces[2].offset, 510);
    EXPECT_EQ(pieces[2].text, line.substr(510) + "\n");
    EXPECT_EQ(pieces[3].offset, 601);
    EXPECT_EQ(pieces[3].text, "z\n");
}

TEST(FileReader, SeekThenTellAndReadFromThere) {
    ScriptFile script("one\ntwo\nthree\n");
    std::string text;
    script.seek(8);
    EXPECT_EQ(script.tell(), 8);
    EXPECT_EQ(script.read(text), 6);
    EXPECT_EQ(text, "three\n");
    script.seek(0);
    EXPECT_EQ(script.read(text), 4);
    EXPECT_EQ(text, "one\n");
    // Past the end a read finds the end, however often.
    script.seek(40);
    EXPECT_EQ(script.read(text), LINE_END_OF_SCRIPT);
    EXPECT_EQ(script.read(text), LINE_END_OF_SCRIPT);
}

TEST(FileReader, ReadsAtAnyOffsetAndKeepsNoPlace) {
    ScriptFile script("0123456789\n");
    char bytes[8];
    EXPECT_EQ(script.reader.read(script.reader.context, 4, bytes, 3), 3);
    EXPECT_EQ(std::string(bytes, 3), "456");
    EXPECT_EQ(script.reader.read(script.reader.context, 0, bytes, 2), 2);
    EXPECT_EQ(std::string(bytes, 2), "01");
    EXPECT_EQ(script.reader.read(script.reader.context, 9, bytes, 8), 2);
    EXPECT_EQ(script.reader.read(script.reader.context, 11, bytes, 8), 0);
    EXPECT_EQ(script.reader.read(script.reader.context, 500, bytes, 8), 0);
    EXPECT_LT(script.reader.read(script.reader.context, -1, bytes, 8), 0);
}

TEST(FileReader, NulByteEndsTheTextButNotTheOffset) {
    ScriptFile script(std::string("ab\0cd\nxy\n", 9));
    char line[SOURCE_LINE_SIZE];
    int32_t length = source_read_line(script.source, line, SOURCE_LINE_SIZE);
    EXPECT_EQ(length, 6);
    EXPECT_STREQ(line, "ab");
    EXPECT_EQ(line[5], '\n');
    // The offset counts every byte consumed, so it still names the next line.
    EXPECT_EQ(script.tell(), 6);
    std::string text;
    EXPECT_EQ(script.read(text), 3);
    EXPECT_EQ(text, "xy\n");
    script.seek(6);
    EXPECT_EQ(script.read(text), 3);
    EXPECT_EQ(text, "xy\n");
}

namespace {

// A script of `size` bytes, all of them 'x' with a line feed every 100,
// that exists only in what this reader says (the offsets the core reaches
// are past what a test could write to a file).
struct VirtualScript {
    int64_t size;
    static int32_t read(void* context, int32_t offset, char* buffer, int32_t size) {
        const VirtualScript& script = *static_cast<const VirtualScript*>(context);
        if (offset >= script.size) return 0;
        int32_t given = (int32_t)std::min<int64_t>(size, script.size - offset);
        for (int32_t i = 0; i < given; i++) buffer[i] = ((int64_t)offset + i) % 100 == 99 ? '\n' : 'x';
        return given;
    }
};

}  // namespace

TEST(ScriptSource, NoByteMayStandAtTheEndOfThirtyTwoBits) {
    for (int64_t size : {(int64_t)INT32_MAX, (int64_t)INT32_MAX + 1, (int64_t)INT32_MAX + 300}) {
        VirtualScript script{size};
        ScriptSource source;
        source_open(source, {VirtualScript::read, &script}, nullptr);
        source_seek(source, INT32_MAX - 5);
        char line[SOURCE_LINE_SIZE];
        int32_t first = source_read_line(source, line, SOURCE_LINE_SIZE);
        if (size == INT32_MAX) {
            EXPECT_EQ(first, 5);  // ends exactly at 2^31 - 1
            EXPECT_EQ(source_read_line(source, line, SOURCE_LINE_SIZE), LINE_END_OF_SCRIPT);
        } else {
            EXPECT_EQ(first, LINE_TOO_LARGE) << size;
            EXPECT_EQ(source_tell(source), INT32_MAX - 5);
        }
    }
}

namespace {

// A reader that gives its script in pieces of `piece` bytes at most, and
// can be told to lie.
struct PieceReader {
    std::string text;
    int32_t piece;
    int32_t result_override = 0;  // returned instead, when not 0
    bool lose_bytes = false;      // says 0 everywhere
    int reads = 0;
    static int32_t read(void* context, int32_t offset, char* buffer, int32_t size) {
        PieceReader& self = *static_cast<PieceReader*>(context);
        self.reads++;
        if (self.result_override) return self.result_override;
        if (self.lose_bytes || offset >= (int32_t)self.text.size()) return 0;
        int32_t given = std::min({size, self.piece, (int32_t)self.text.size() - offset});
        self.text.copy(buffer, (size_t)given, (size_t)offset);
        return given;
    }
};

std::vector<std::string> lines_of(ScriptSource& source) {
    std::vector<std::string> lines;
    char line[SOURCE_LINE_SIZE];
    for (int32_t length; (length = source_read_line(source, line, SOURCE_LINE_SIZE)) > 0;)
        lines.emplace_back(line, (size_t)length);
    return lines;
}

}  // namespace

TEST(ScriptSource, ShortReadsGiveTheSameLines) {
    std::string text = "say 1\r\n" + std::string(300, 'q') + "\nlast";
    std::vector<std::string> whole;
    for (int32_t piece : {SCRIPT_BLOCK_SIZE, 7, 1}) {
        PieceReader reader{text, piece};
        ScriptSource source;
        source_open(source, {PieceReader::read, &reader}, nullptr);
        std::vector<std::string> lines = lines_of(source);
        if (whole.empty()) whole = lines;
        EXPECT_EQ(lines, whole) << piece;
    }
    ASSERT_EQ(whole.size(), 4u);
    EXPECT_EQ(whole[0], "say 1\n");
    EXPECT_EQ(whole[3], "last");
}

// What the line pieces of a text are: at most 255 bytes, up to and
// including a line feed, a CR LF at a piece's end given as LF.
std::vector<std::string> reference_pieces(const std::string& text, size_t from) {
    std::vector<std::string> pieces;
    while (from < text.size()) {
        size_t length = 0;
        while (length < (size_t)SOURCE_LINE_SIZE - 1 && from + length < text.size()) {
            if (text[from + length++] == '\n') break;
        }
        std::string piece = text.substr(from, length);
        if (piece.size() > 1 && piece.compare(piece.size() - 2, 2, "\r\n") == 0) piece.replace(piece.size() - 2, 2, "\n");
        pieces.push_back(piece);
        from += length;
    }
    return pieces;
}

TEST(ScriptSource, PiecesMatchTheReferenceForAnyTextReadAndStart) {
    std::mt19937 random(20270104);
    const char alphabet[] = {'a', ' ', '\n', '\r', '\0', 'z'};
    for (int trial = 0; trial < 400; trial++) {
        std::string text;
        size_t size = random() % 900;
        for (size_t i = 0; i < size; i++) {
            // Long runs without a line feed now and then, so pieces reach 255.
            text += trial % 5 == 0 ? 'q' : alphabet[random() % sizeof alphabet];
        }
        PieceReader reader{text, (int32_t)(1 + random() % 300)};
        ScriptSource source;
        source_open(source, {PieceReader::read, &reader}, nullptr);
        size_t from = text.empty() ? 0 : random() % (text.size() + 1);
        source_seek(source, (int32_t)from);
        std::vector<std::string> lines = lines_of(source);
        EXPECT_EQ(lines, reference_pieces(text, from)) << "trial " << trial << ", piece " << reader.piece;
        // A second pass from the start, after the first, gives the whole text.
        source_seek(source, 0);
        EXPECT_EQ(lines_of(source), reference_pieces(text, 0)) << "trial " << trial;
    }
}

TEST(ScriptSource, AReadOnceDoneIsNotAskedAgain) {
    PieceReader reader{"say 1\nsay 2\n", SCRIPT_BLOCK_SIZE};
    ScriptSource source;
    source_open(source, {PieceReader::read, &reader}, nullptr);
    lines_of(source);
    int first_pass = reader.reads;
    source_seek(source, 0);
    lines_of(source);
    source_seek(source, 6);
    lines_of(source);
    EXPECT_EQ(reader.reads, first_pass);
}

TEST(ScriptSource, AReaderOutsideTheContractIsAReadError) {
    std::string text = std::string(SCRIPT_BLOCK_SIZE + 10, 'a') + "\n";
    char line[SOURCE_LINE_SIZE];
    for (int32_t lie : {-1, -7, SCRIPT_BLOCK_SIZE + 1, SCRIPT_BLOCK_SIZE + 1000}) {
        PieceReader reader{text, SCRIPT_BLOCK_SIZE, lie};
        ScriptSource source;
        source_open(source, {PieceReader::read, &reader}, nullptr);
        EXPECT_EQ(source_read_line(source, line, SOURCE_LINE_SIZE), LINE_READ_ERROR) << lie;
    }
    // Nothing where a read found bytes before: the reader lost the script.
    PieceReader reader{text, SCRIPT_BLOCK_SIZE};
    ScriptSource source;
    source_open(source, {PieceReader::read, &reader}, nullptr);
    lines_of(source);
    reader.lose_bytes = true;
    source_seek(source, 2);  // before the block the source holds now
    EXPECT_EQ(source_read_line(source, line, SOURCE_LINE_SIZE), LINE_READ_ERROR);
    // Bytes beyond the end once found are not the script's.
    reader.lose_bytes = false;
    reader.text += "more\n";
    source_seek(source, (int32_t)text.size() - 1);
    EXPECT_EQ(source_read_line(source, line, SOURCE_LINE_SIZE), 1);
    EXPECT_EQ(source_read_line(source, line, SOURCE_LINE_SIZE), LINE_END_OF_SCRIPT);
}

TEST(ScriptSource, TheStopRequestEndsALongPass) {
    VirtualScript script{(int64_t)INT32_MAX};
    quern::StopFlag stop = {1};
    ScriptSource source;
    source_open(source, {VirtualScript::read, &script}, &stop);
    char line[SOURCE_LINE_SIZE];
    int32_t result = 0;
    int32_t lines = 0;
    while ((result = source_read_line(source, line, SOURCE_LINE_SIZE)) > 0) lines++;
    EXPECT_EQ(result, LINE_STOPPED);
    // The first pages of a script never look: a short script is never cut.
    EXPECT_GE(lines, STOP_CHECKS_FROM / 100 - 1);
    EXPECT_LT(source_tell(source), STOP_CHECKS_FROM + SCRIPT_BLOCK_SIZE);
}
