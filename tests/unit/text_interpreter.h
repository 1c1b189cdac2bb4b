// A run's record whose MAIN frame holds a given text: enough to drive the
// lexer, the evaluator and the statement helpers directly, without a script
// (procedure calls need one and are not available).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "interp/console.h"
#include "interp/interpreter.h"
#include "interp/tokens.h"
#include "recovery_helpers.h"

// Puts a text into a buffer, terminated, with the cursor at its start.
inline void load_text(quern::SourceBuffer& buffer, const std::string& text) {
    EXPECT_LT(text.size(), (size_t)quern::SOURCE_BUFFER_SIZE) << "a text for one buffer";
    size_t length = text.size() < (size_t)quern::SOURCE_BUFFER_SIZE ? text.size() : quern::SOURCE_BUFFER_SIZE - 1;
    memcpy(buffer.text, text.data(), length);
    buffer.text[length] = '\0';
    buffer.length = (uint16_t)length;
    buffer.cursor = quern::Cursor{};
}

// The same for a token stream, which forgets what it knew of an earlier text.
inline void load_text(quern::TokenStream& stream, const std::string& text) {
    EXPECT_LT(text.size(), (size_t)quern::SOURCE_BUFFER_SIZE) << "a text for one stream";
    size_t length = text.size() < (size_t)quern::SOURCE_BUFFER_SIZE ? text.size() : quern::SOURCE_BUFFER_SIZE - 1;
    memcpy(quern::stream_text_buffer(stream), text.data(), length);
    quern::stream_reset(stream, (unsigned)length);
}

struct TextInterpreter {
    quern::Interpreter* interp;

    // A record as a run prepares it: zero-filled, the console (missing
    // functions filled in), the default NUMERIC settings and no step budget.
    explicit TextInterpreter(const quern::Console& console = {})
        : interp(static_cast<quern::Interpreter*>(calloc(1, sizeof(quern::Interpreter)))) {
        interp->console = quern::complete_console(console);
        interp->numeric = quern::DEFAULT_NUMERIC_SETTINGS;
        interp->steps_left = UINT64_MAX;
    }
    ~TextInterpreter() { free(interp); }
    TextInterpreter(const TextInterpreter&) = delete;
    TextInterpreter& operator=(const TextInterpreter&) = delete;

    // Puts the text into MAIN's buffer with nothing read yet; the variables,
    // the depths and the signal start afresh.
    quern::Interpreter& place(const std::string& text) {
        quern::CallFrame& frame = interp->frames[0];
        frame.vars = &frame.own_vars;
        quern::clear_variables(frame.own_vars);
        load_text(frame.stream, text);
        frame.stream.token.type = quern::TOK_UNSET;
        interp->current_frame = &frame;
        interp->expression_depth = 0;
        interp->statement_depth = 0;
        interp->signal = quern::SIGNAL_NONE;
        return *interp;
    }

    // The same, with the first token read (under a recovery point, as a
    // lexical error in it stops the run).
    quern::Interpreter& load(const std::string& text) {
        quern::Interpreter& record = place(text);
        StopResult first = run_guarded(record, [&] { quern::advance(record); });
        EXPECT_EQ(first.code, 0) << text << ": " << first.message;
        return record;
    }
};
