#include <gtest/gtest.h>

#include <climits>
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
    EXPECT_EQ(script.read(text), -1);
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
    ASSERT_TRUE(script.seek(8));
    EXPECT_EQ(script.tell(), 8);
    EXPECT_EQ(script.read(text), 6);
    EXPECT_EQ(text, "three\n");
    ASSERT_TRUE(script.seek(0));
    EXPECT_EQ(script.read(text), 4);
    EXPECT_EQ(text, "one\n");
    // A refused seek leaves the offset where it was.
    EXPECT_FALSE(script.seek(-1));
    EXPECT_EQ(script.tell(), 4);
}

TEST(FileReader, NulByteEndsTheTextButNotTheOffset) {
    ScriptFile script(std::string("ab\0cd\nxy\n", 9));
    char line[SOURCE_LINE_SIZE];
    int32_t length = script.reader.read_line(script.reader.context, line, SOURCE_LINE_SIZE);
    EXPECT_EQ(length, 6);
    EXPECT_STREQ(line, "ab");
    EXPECT_EQ(line[5], '\n');
    // The offset counts every byte consumed, so it still names the next line.
    EXPECT_EQ(script.tell(), 6);
    std::string text;
    EXPECT_EQ(script.read(text), 3);
    EXPECT_EQ(text, "xy\n");
    ASSERT_TRUE(script.seek(6));
    EXPECT_EQ(script.read(text), 3);
    EXPECT_EQ(text, "xy\n");
}

TEST(FileReader, OffsetsBeyondThirtyTwoBitsAreRefused) {
    ScriptFile script("abcd\nef\n");
    // As if the script had already run up to the end of the 32-bit range.
    script.source.offset = INT32_MAX - 5;
    std::string text;
    EXPECT_EQ(script.read(text), 5);  // ends exactly at INT32_MAX
    EXPECT_EQ(script.tell(), INT32_MAX);
    EXPECT_EQ(script.read(text), READ_TOO_LARGE);
    EXPECT_EQ(script.tell(), INT32_MAX);
}
