// A run's record whose MAIN frame holds a given text, with its first token
// read: enough to drive the evaluator and the statement helpers directly,
// without a script file (procedure calls need one and are not available).
#pragma once

#include <cstdlib>
#include <string>

#include "host/interpreter.h"
#include "source/lexer.h"

struct TextInterpreter {
    quern::Interpreter* interp;

    TextInterpreter() : interp(static_cast<quern::Interpreter*>(calloc(1, sizeof(quern::Interpreter)))) {}
    ~TextInterpreter() { free(interp); }
    TextInterpreter(const TextInterpreter&) = delete;
    TextInterpreter& operator=(const TextInterpreter&) = delete;

    // Loads the text into MAIN's buffer and reads the first token; the
    // variables and the expression depth start afresh.
    quern::Interpreter& load(const std::string& text) {
        quern::CallFrame& frame = interp->frames[0];
        frame.vars = &frame.own_vars;
        frame.source = &frame.own_source;
        quern::clear_variables(frame.own_vars);
        quern::buffer_load(frame.own_source, text.c_str());
        interp->current_frame = &frame;
        interp->expression_depth = 0;
        interp->signal = quern::SIGNAL_NONE;
        quern::next_token(frame.own_source, frame.token);
        return *interp;
    }
};
