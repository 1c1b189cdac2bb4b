// The comment filter, fed one read at a time as the label scan and the
// loader feed it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/config.h"
#include "text/comment_filter.h"

using namespace quern;

namespace {

struct Filtered {
    LineEnd end;
    std::string text;
    std::vector<int32_t> offsets;
};

// Filters one read, held in exactly its bytes with nothing behind them:
// the filter may look at the read's length and no further (a reader need
// not terminate its lines), which the sanitizer build checks on every case.
Filtered feed(CommentFilter& filter, const std::string& read, int32_t offset = 0) {
    EXPECT_LT(read.size(), (size_t)SOURCE_LINE_SIZE) << "one read";
    std::vector<char> buffer(read.begin(), read.end());
    int32_t offsets[FILTERED_READ_SIZE];
    FilteredRead out;
    out.offsets = offsets;
    filter_read(filter, buffer.data(), (int32_t)read.size(), offset, out);
    return {out.line_end, std::string(out.text, (size_t)out.length),
            std::vector<int32_t>(offsets, offsets + out.length)};
}

Filtered finish(CommentFilter& filter) {
    FilteredRead out;
    out.offsets = nullptr;
    filter_finish(filter, out);
    return {out.line_end, std::string(out.text, (size_t)out.length), {}};
}

// The text a whole script leaves, as the loader builds it: each physical
// line in reads of at most `read_size` characters, a dropped line's reads
// taken back.
std::string filter_text(const std::string& script, size_t read_size = SOURCE_LINE_SIZE - 1) {
    CommentFilter filter = {};
    std::string text, line;
    auto take = [&](const Filtered& f) {
        if (f.end == LineEnd::DROPPED) {
            line.clear();
            return;
        }
        line += f.text;
        if (f.end == LineEnd::KEPT) {
            text += line;
            line.clear();
        }
    };
    size_t at = 0;
    while (at < script.size()) {
        size_t line_end = script.find('\n', at);
        size_t next = line_end == std::string::npos ? script.size() : line_end + 1;
        for (size_t from = at; from < next; from += read_size) {
            size_t length = next - from < read_size ? next - from : read_size;
            take(feed(filter, script.substr(from, length), (int32_t)from));
        }
        at = next;
    }
    take(finish(filter));
    return text;
}

}  // namespace

TEST(CommentFilter, SingleLines) {
    struct Case {
        std::string input;
        std::string output;
    } cases[] = {
        {"say 'a /* b' /* c */ x\n", "say 'a /* b'  x\n"},
        {"say 1 ~~ note\n", "say 1 \n"},
        {"say '~~'\n", "say '~~'\n"},
        {"say \"~~\" ~~ 'x'\n", "say \"~~\" \n"},
        {"a/* x */b\n", "ab\n"},
        {"/* only a comment */\n", "\n"},
        {"~~ only a comment\n", "\n"},
        {"/*/ x */y\n", " x */y\n"},  // "/*/" opens and closes
        {"/*/\n", "\n"},
        {"x/**/y/* z */z\n", "xyz\n"},
        {"say /* ~~ */ 1\n", "say  1\n"},
        {"say 'it /* x\n", "say 'it /* x\n"},  // an unclosed quote keeps the rest
        {"say 'it' 'a ~~ b\n", "say 'it' 'a ~~ b\n"},
        {"//* x */*\n", "/*\n"},  // removal can join an opener
        {"~/* c */~ x\n", "\n"},  // and a "~~"
        {"say 1 ~~ '\n", "say 1 \n"},
        {"no line end ~~ x", "no line end "},
        {"no line end /", "no line end /"},
        {"no line end ~", "no line end ~"},
        // A NUL is a character like any other: it hides nothing, and quotes and comments hide it.
        {std::string("say 1 \0 /* x */", 15) + "\n", std::string("say 1 \0 \n", 9)},
        {std::string("say '\0' ~~ \0", 12) + "\n", std::string("say '\0' \n", 9)},
        {std::string("a/*\0*/b\0", 8) + "\n", std::string("ab\0\n", 4)},
        {"\n", "\n"},
        {"x = 8 /\n", "x = 8 /\n"},  // a "/" or "~" last before the line end
        {"say ~\n", "say ~\n"},
    };
    for (const Case& c : cases) {
        CommentFilter filter = {};
        Filtered read = feed(filter, c.input);
        if (read.end == LineEnd::NOT_YET) {
            Filtered last = finish(filter);
            read.text += last.text;
            read.end = last.end;
        }
        EXPECT_EQ(read.end, LineEnd::KEPT) << c.input;
        EXPECT_EQ(read.text, c.output) << c.input;
        EXPECT_FALSE(filter.in_block_comment) << c.input;
    }
}

TEST(CommentFilter, BlockCommentsSpanLines) {
    CommentFilter filter = {};
    // A line that opens a comment it does not close keeps its code before
    // the opener, with its line end.
    Filtered opening = feed(filter, "say 1 /* open\n");
    EXPECT_EQ(opening.end, LineEnd::KEPT);
    EXPECT_EQ(opening.text, "say 1 \n");
    EXPECT_TRUE(filter.in_block_comment);
    // Lines inside the comment give nothing.
    EXPECT_EQ(feed(filter, "foo: say 2 ~~ /* still inside\n").end, LineEnd::DROPPED);
    EXPECT_TRUE(filter.in_block_comment);
    Filtered closing = feed(filter, "end */ say 3 /* again */ x\n");
    EXPECT_EQ(closing.end, LineEnd::KEPT);
    EXPECT_EQ(closing.text, " say 3  x\n");
    EXPECT_FALSE(filter.in_block_comment);
}

TEST(CommentFilter, SlashStarSlashClosesOnlyWhenItFollowsTheOpener) {
    CommentFilter filter = {};
    EXPECT_EQ(feed(filter, "a /*/ b\n").text, "a  b\n");
    EXPECT_FALSE(filter.in_block_comment);
    EXPECT_EQ(feed(filter, "a /* b\n").text, "a \n");
    EXPECT_TRUE(filter.in_block_comment);
    // Inside a comment a "*/" anywhere on the line closes it, and a "*" that
    // ended the line before does not pair with a "/" that begins this one.
    EXPECT_EQ(feed(filter, "b *\n").end, LineEnd::DROPPED);
    EXPECT_EQ(feed(filter, "/ c\n").end, LineEnd::DROPPED);
    Filtered outcome = feed(filter, "*/c\n");
    EXPECT_EQ(outcome.end, LineEnd::KEPT);
    EXPECT_EQ(outcome.text, "c\n");
}

// Only blanks and tabs, once a "~~" comment before the opener is cut off,
// make a line that leaves a comment open a comment line, dropped whole.
TEST(CommentFilter, WhatCountsAsCodeBeforeAnOpener) {
    struct Case {
        std::string script;
        const char* text;
    } cases[] = {
        {"x = 5 /* the count\nof items */\nsay x\n", "x = 5 \n\nsay x\n"},
        {" \t /* only blanks\nstill */ say 1\n", " say 1\n"},
        {"~~ a note /* open\ninside\n*/ say 2\n", " say 2\n"},
        {"  ~~ a note /* open\ninside\n*/ say 2\n", " say 2\n"},
        {"say 1 ~~ note /* open\ninside\n*/ say 2\n", "say 1 \n say 2\n"},
        {"a = 1 /* c */ b = 2 /* open\n*/\n", "a = 1  b = 2 \n\n"},
        {"/* a\n*/ x = 1 /* b\n*/ say x\n", " x = 1 \n say x\n"},
        {"/* a\n*/ /* b\n*/ say x\n", " say x\n"},
        {"say 'a /* b' /* c\nd */\n", "say 'a /* b' \n\n"},
        {"x = 1 /* never closed\nsay 2\n", "x = 1 \n"},
        {"x /* no line end", "x "},
        {"~/* open\n*/\n", "~\n\n"},
        {"foo: /* open\n*/ say 1\n", "foo: \n say 1\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(filter_text(c.script), c.text) << c.script;
}

// A physical line longer than one read is filtered as if it came whole.
TEST(CommentFilter, LineCommentAndNulAcrossTheReadsOfALongLine) {
    CommentFilter filter = {};
    Filtered first = feed(filter, "say 1 ~~ note");
    EXPECT_EQ(first.end, LineEnd::NOT_YET);
    EXPECT_EQ(first.text, "say 1 ");
    Filtered middle = feed(filter, "more note foo: say 2 */ x");
    EXPECT_EQ(middle.end, LineEnd::NOT_YET);
    EXPECT_EQ(middle.text, "");
    Filtered last = feed(filter, "end of note say 3\n");
    EXPECT_EQ(last.end, LineEnd::KEPT);
    EXPECT_EQ(last.text, "\n");
    EXPECT_EQ(feed(filter, "say 4 /* c */\n").text, "say 4 \n");

    // Block comments go first: an opener after the "~~" in a later read
    // still opens.
    feed(filter, "say 5 ~~ note");
    EXPECT_EQ(feed(filter, "more /* x\n").text, "\n");
    EXPECT_TRUE(filter.in_block_comment);
    EXPECT_EQ(feed(filter, "say 6 */ say 7\n").text, " say 7\n");

    // A NUL is kept like any character, and a comment after it still opens
    // in a later read.
    EXPECT_EQ(feed(filter, std::string("say 8\0 /", 8)).text, std::string("say 8\0 ", 7));
    EXPECT_EQ(feed(filter, "* ~~ 'x").text, "");
    Filtered after_nul = feed(filter, "\n");
    EXPECT_EQ(after_nul.end, LineEnd::KEPT);
    EXPECT_EQ(after_nul.text, "\n");
    EXPECT_TRUE(filter.in_block_comment);
    EXPECT_EQ(feed(filter, "*/\n").text, "\n");
}

// "/*", "*/", "/*/", "~~" and quotes split between two reads work like any
// other, whichever character ends the first read.
TEST(CommentFilter, ReadBordersAreNotSpecial) {
    const std::string lines[] = {
        "x = 1 /* c */ y\n",
        "x = 1 /*/ y\n",
        "x = 1 ~~ c\n",
        "say 'a /* b ~~ c' /* d */ e\n",
        "say \"it's\" ~~ 'q\n",
        "x = 8 //* c */* 2\n",
        "say 1 ~/* c */~ 2\n",
        "a /* open\nb */ c\n",
        "/* a\nb */ ~~ c */ d\n",
        "  /* open\nb *",
        std::string("x\0/* y\nz\n", 9),
    };
    for (const std::string& text : lines) {
        std::string whole = filter_text(text, 1000);
        EXPECT_EQ(filter_text(text, 1), whole) << text;
        for (size_t size = 2; size < text.size(); size++) EXPECT_EQ(filter_text(text, size), whole) << text << size;
    }
    // Two reads exactly as a reader gives them, the border inside each pair.
    struct Case {
        std::string first_read_end, second_read, text;
    } cases[] = {
        {"/", "* c */ y\n", "x  y\n"},
        {"/* c *", "/ y\n", "x  y\n"},
        {"/*", "/ y\n", "x  y\n"},
        {"~", "~ c\n", "x \n"},
        {"'/", "*'\n", "x '/*'\n"},
        {"/* c */~", "~ z\n", "x \n"},
    };
    for (const Case& c : cases) {
        std::string first = "x " + std::string(255 - 2 - c.first_read_end.size(), ' ') + c.first_read_end;
        ASSERT_EQ(first.size(), 255u);
        std::string expected = "x " + std::string(255 - 2 - c.first_read_end.size(), ' ') + c.text.substr(2);
        EXPECT_EQ(filter_text(first + c.second_read), expected) << c.first_read_end << "|" << c.second_read;
    }
}

// Each kept character comes with its offset in the file; a held "/" or "~"
// keeps the offset it was read at, in the read before.
TEST(CommentFilter, ReportsWhereEachKeptCharacterStood) {
    CommentFilter filter = {};
    Filtered line = feed(filter, "/* x */ FOO: say 1 ~~ c\n", 1000);
    ASSERT_EQ(line.text, " FOO: say 1 \n");
    size_t colon = line.text.find(':');
    EXPECT_EQ(line.offsets[colon], 1011);
    EXPECT_EQ(line.offsets[0], 1007);
    EXPECT_EQ(line.offsets.back(), 1023);  // the line end after the comment

    Filtered held = feed(filter, "a /", 2000);
    EXPECT_EQ(held.text, "a ");
    Filtered released = feed(filter, " b ~", 2003);
    EXPECT_EQ(released.text, "/ b ");
    EXPECT_EQ(released.offsets, (std::vector<int32_t>{2002, 2003, 2004, 2005}));
    Filtered last = feed(filter, "x\n", 2007);
    EXPECT_EQ(last.text, "~x\n");
    EXPECT_EQ(last.offsets, (std::vector<int32_t>{2006, 2007, 2008}));
}

// A line is known to be dropped only when it ends: its earlier reads gave
// characters that the last one takes back.
TEST(CommentFilter, ADroppedLineEndsWithItsLastRead) {
    CommentFilter filter = {};
    feed(filter, "/* open\n");
    Filtered inside = feed(filter, "  still inside ");
    EXPECT_EQ(inside.end, LineEnd::NOT_YET);
    EXPECT_EQ(inside.text, "");
    EXPECT_EQ(feed(filter, "and more\n").end, LineEnd::DROPPED);

    Filtered blanks = feed(filter, "*/ \t ");
    EXPECT_EQ(blanks.end, LineEnd::NOT_YET);
    EXPECT_EQ(blanks.text, " \t ");
    Filtered opener = feed(filter, "/* again\n");
    EXPECT_EQ(opener.end, LineEnd::DROPPED);
    EXPECT_TRUE(filter.in_block_comment);
    // The end of the input ends a last line without a line end the same way.
    feed(filter, "*/ x /* y");
    Filtered last = finish(filter);
    EXPECT_EQ(last.end, LineEnd::KEPT);
    EXPECT_EQ(last.text, "");
    // With nothing begun, finishing gives nothing.
    Filtered nothing = finish(filter);
    EXPECT_EQ(nothing.end, LineEnd::NOT_YET);
    EXPECT_EQ(nothing.text, "");
}

// A UTF-8 byte-order mark is passed over at the very start of the file only.
TEST(CommentFilter, ByteOrderMarkAtTheStartOfTheFile) {
    const std::string mark = "\xEF\xBB\xBF";
    EXPECT_EQ(filter_text(mark + "say 1\n" + mark + "x\n"), "say 1\n" + mark + "x\n");
    EXPECT_EQ(filter_text(mark + "/* c */ say 1\n"), " say 1\n");
    CommentFilter filter = {};
    EXPECT_EQ(feed(filter, mark + "x\n", 7).text, mark + "x\n");  // not at offset 0
    CommentFilter later_read = {};
    feed(later_read, "a", 0);
    EXPECT_EQ(feed(later_read, mark + "\n", 0).text, mark + "\n");  // not the line's first read
}
