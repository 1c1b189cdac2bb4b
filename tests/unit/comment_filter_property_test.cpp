// The comment filter against the previous comment removal (the reference
// model in reference_comment_removal.cpp) over random lines rich in the
// characters comments are made of. The two must keep and drop the same
// lines with the same text, except where the filter was mended on purpose:
//   - a line that leaves a block comment open keeps its code before the
//     opener (anything but blanks and tabs once a "~~" comment before it is
//     cut off) with its line end, where the reference dropped it whole;
//   - a line longer than one read is filtered as one line, so it is checked
//     against the reference applied to the whole physical line at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/config.h"
#include "reference_comment_removal.h"
#include "text/comment_filter.h"

using namespace quern;

namespace {

struct LineResult {
    bool kept;
    std::string text;
    std::vector<int32_t> offsets;  // of each kept character, from the line's start
};

// The byte the reference sees for a NUL, which the lines never hold.
constexpr char NUL_STAND_IN = '\x01';

// The reference on one physical line, its NUL bytes passed as the stand-in.
LineResult reference_line(const std::string& line, reference::State& state) {
    static char buffer[reference::LINE_SIZE];
    static uint16_t origin[reference::LINE_SIZE];
    std::string standing_in = line;
    std::replace(standing_in.begin(), standing_in.end(), '\0', NUL_STAND_IN);
    memcpy(buffer, standing_in.data(), line.size());
    buffer[line.size()] = '\0';
    LineResult result{reference::remove_comments(buffer, state, origin), "", {}};
    if (!result.kept) return result;
    result.text = buffer;
    std::replace(result.text.begin(), result.text.end(), NUL_STAND_IN, '\0');
    for (size_t i = 0; i < result.text.size(); i++) result.offsets.push_back(origin[i]);
    return result;
}

bool has_code(const std::string& text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') return true;
    return false;
}

// What the mended filter gives for a line the reference dropped.
LineResult expected_for_dropped(const std::string& line, const reference::State& before) {
    bool line_end = !line.empty() && line.back() == '\n';
    std::string body = line_end ? line.substr(0, line.size() - 1) : line;
    // A line that began inside a comment and never closed it: dropped still.
    if (before.in_block_comment && body.find("*/") == std::string::npos) return {false, "", {}};
    // Otherwise it opened the comment it leaves open: the last "/*" that
    // opens a comment when the line is cut just behind it, while the line
    // cut just before it ends outside any comment.
    for (size_t p = body.rfind("/*"); p != std::string::npos;
         p = p == 0 ? std::string::npos : body.rfind("/*", p - 1)) {
        reference::State inside = before, outside = before;
        std::string end = line_end ? "\n" : "";
        LineResult with_opener = reference_line(body.substr(0, p + 2) + end, inside);
        if (with_opener.kept || !inside.in_block_comment) continue;
        LineResult before_opener = reference_line(body.substr(0, p) + end, outside);
        if (!before_opener.kept || outside.in_block_comment) continue;
        if (!has_code(before_opener.text)) return {false, "", {}};
        if (line_end) before_opener.offsets.back() = (int32_t)line.size() - 1;  // the line's own line end
        return before_opener;
    }
    ADD_FAILURE() << "the reference dropped a line without an opener: " << line;
    return {false, "", {}};
}

struct Filter {
    CommentFilter state = {};
    int32_t offset = 0;  // in the file, of the next read

    // Feeds one physical line in reads of at most `read_size` characters (a
    // line without a line end is the last of the file).
    LineResult line(const std::string& text, size_t read_size) {
        LineResult result{false, "", {}};
        int32_t start = offset;
        FilteredRead out;
        int32_t offsets[FILTERED_READ_SIZE];
        out.offsets = offsets;
        char buffer[SOURCE_LINE_SIZE];
        for (size_t from = 0; from < text.size(); from += read_size) {
            size_t length = std::min(read_size, text.size() - from);
            memcpy(buffer, text.data() + from, length);
            buffer[length] = '\0';
            filter_read(state, buffer, (int32_t)length, offset, out);
            offset += (int32_t)length;
            take(out, start, result);
        }
        if (text.empty() || text.back() != '\n') {
            filter_finish(state, out);
            take(out, start, result);
        }
        return result;
    }

    static void take(const FilteredRead& out, int32_t start, LineResult& result) {
        result.text.append(out.text, (size_t)out.length);
        for (int i = 0; i < out.length; i++) result.offsets.push_back(out.offsets[i] - start);
        if (out.line_end == LineEnd::KEPT) result.kept = true;
        if (out.line_end == LineEnd::DROPPED) result = {false, "", {}};
    }
};

// Random text, mostly the characters comments, quotes and line comments
// are made of.
struct LineMaker {
    std::mt19937 random{20240612};

    char character(int nul_weight) {
        static const char common[] = "/*~'\" \t";
        int pick = (int)(random() % 1000);
        if (pick < nul_weight) return '\0';
        if (pick < 600) return common[random() % 7];
        if (pick < 950) return "abxyz:"[random() % 6];
        return "\r=+1;("[random() % 6];
    }

    std::string text(size_t length, int nul_weight) {
        std::string out;
        for (size_t i = 0; i < length; i++) out += character(nul_weight);
        return out;
    }

    // A line of up to `longest` characters, short ones more often.
    size_t length(size_t longest) {
        switch (random() % 4) {
            case 0: return random() % 8;
            case 1: return random() % 32;
            default: return random() % (longest + 1);
        }
    }
};

struct Tally {
    long lines = 0, kept = 0, dropped = 0, mended = 0, with_nul = 0, last_lines = 0;
};

// Checks one script (a sequence of lines, the last perhaps without a line
// end) line by line; returns false after the first difference.
bool check_script(const std::vector<std::string>& lines, size_t read_size, Tally& tally) {
    reference::State reference_state = {};
    Filter filter;
    for (size_t n = 0; n < lines.size(); n++) {
        const std::string& line = lines[n];
        reference::State before = reference_state;
        LineResult expected = reference_line(line, reference_state);
        if (!expected.kept) {
            expected = expected_for_dropped(line, before);
            if (expected.kept) tally.mended++;
        }
        LineResult got = filter.line(line, read_size);
        tally.lines++;
        (expected.kept ? tally.kept : tally.dropped)++;
        if (line.find('\0') != std::string::npos) tally.with_nul++;
        if (line.empty() || line.back() != '\n') tally.last_lines++;
        if (got.kept == expected.kept && got.text == expected.text && got.offsets == expected.offsets &&
            filter.state.in_block_comment == reference_state.in_block_comment)
            continue;
        std::string where = "line " + std::to_string(n + 1) + " of:";
        for (size_t i = 0; i <= n; i++) where += " [" + lines[i] + "]";
        EXPECT_EQ(got.kept, expected.kept) << where;
        EXPECT_EQ(got.text, expected.text) << where;
        EXPECT_EQ(got.offsets, expected.offsets) << where;
        EXPECT_EQ(filter.state.in_block_comment, reference_state.in_block_comment) << where;
        return false;
    }
    return true;
}

}  // namespace

// Lines of up to 254 characters and their line end, each in one read, in
// scripts of one to eight lines so block comments carry across lines.
TEST(CommentFilterProperty, ShortLinesMatchTheReferenceExceptTheMendedOnes) {
    LineMaker maker;
    Tally tally;
    for (int script = 0; script < 60000; script++) {
        std::vector<std::string> lines(1 + maker.random() % 8);
        for (std::string& line : lines) line = maker.text(maker.length(254), 3) + "\n";
        // Now and then the file's last line has no line end.
        if (maker.random() % 8 == 0 && lines.back().size() > 1) lines.back().pop_back();
        ASSERT_TRUE(check_script(lines, SOURCE_LINE_SIZE - 1, tally));
    }
    // Every kind of outcome was met, often.
    EXPECT_GT(tally.lines, 250000);
    EXPECT_GT(tally.kept, 50000);
    EXPECT_GT(tally.dropped, 20000);
    EXPECT_GT(tally.mended, 10000);
    EXPECT_GT(tally.with_nul, 10000);
    EXPECT_GT(tally.last_lines, 5000);
    printf("[ figures  ] %ld lines: %ld kept (%ld by the mended rule), %ld dropped; %ld with a NUL, %ld last\n",
           tally.lines, tally.kept, tally.mended, tally.dropped, tally.with_nul, tally.last_lines);
}

// Lines longer than one read arrive in reads of 255 characters, as the
// readers deliver them, and match the reference given the whole line.
TEST(CommentFilterProperty, LongLinesMatchTheReferenceOnTheWholeLine) {
    LineMaker maker;
    Tally tally;
    for (int script = 0; script < 4000; script++) {
        std::vector<std::string> lines(1 + maker.random() % 4);
        for (std::string& line : lines) {
            bool long_line = maker.random() % 2 == 0;
            size_t length = long_line ? 255 + maker.random() % 700 : maker.length(254);
            line = maker.text(length, long_line ? 1 : 3) + "\n";
        }
        if (maker.random() % 8 == 0 && lines.back().size() > 1) lines.back().pop_back();
        ASSERT_TRUE(check_script(lines, SOURCE_LINE_SIZE - 1, tally));
    }
    EXPECT_GT(tally.lines, 9000);
    EXPECT_GT(tally.mended, 500);
    printf("[ figures  ] %ld lines: %ld kept (%ld by the mended rule), %ld dropped; %ld with a NUL\n", tally.lines,
           tally.kept, tally.mended, tally.dropped, tally.with_nul);
}

// The reads a line is cut into change nothing: short lines cut into reads
// of every small size give what one read gives.
TEST(CommentFilterProperty, AnyReadSizeGivesTheSameLines) {
    LineMaker maker;
    Tally tally;
    for (int script = 0; script < 6000; script++) {
        std::vector<std::string> lines(1 + maker.random() % 6);
        for (std::string& line : lines) line = maker.text(maker.length(60), 3) + "\n";
        ASSERT_TRUE(check_script(lines, 1 + maker.random() % 7, tally));
    }
    EXPECT_GT(tally.lines, 15000);
}
