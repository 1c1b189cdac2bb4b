#!/usr/bin/env python3
"""Writes the script tests of the small profile (examples/microbit/
small_profile.h): NAME.rex, NAME.out, NAME.status and NAME.args beside this
file, and in board/ the scripts that only the micro:bit image runs.

They run against the embed runner built with the profile
(tools/arm_checks.sh). Every capacity is read from the profile's header,
and every limit is tested on both sides: the largest script that works, and
one past it with its message. The expected outputs are worked out here from
the interpreter's rules (message texts, positions, lengths), not copied
from a run. Run it from anywhere; it rewrites the files it owns.

The deepest_run scripts take the interpreter's native stack as deep as the
profile allows, in the way fuzz/deep_nesting.py does for the default limits:
every bound used up at once at the innermost point. The micro:bit image's
stack measurement runs them too (examples/microbit/CMakeLists.txt).
"""
import math
import os
import re

D = os.path.dirname(os.path.abspath(__file__))
PROFILE = os.path.join(D, '..', '..', '..', 'examples', 'microbit', 'small_profile.h')


def read_profile():
    settings = {}
    with open(PROFILE) as header:
        for line in header:
            match = re.match(r'#define QUERN_(\w+) (\d+)\s*$', line)
            if match:
                settings[match.group(1)] = int(match.group(2))
    return settings


P = read_profile()
FRAMES = P['MAX_CALL_FRAMES']
ARGS = P['MAX_CALL_ARGS']
PROCEDURES = P['MAX_PROCEDURES']
VARIABLES = P['MAX_VARIABLES']
EXPOSED = P['MAX_EXPOSED']
NAME = P['MAX_NAME_LENGTH']
TEXT = P['SOURCE_BUFFER_SIZE'] - 1  # characters of a text, without its terminator
EXPRESSION = P['MAX_EXPRESSION_DEPTH']
NESTING = P['MAX_NESTING_DEPTH']

OWNED = ('.rex', '.out', '.status', '.args')


def clear(folder):
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        if name.endswith(OWNED):
            os.remove(os.path.join(folder, name))


def w(name, text, out, status=None, args=None, folder=D):
    with open(os.path.join(folder, name + '.rex'), 'w') as f:
        f.write(text)
    if out is not None:
        with open(os.path.join(folder, name + '.out'), 'w') as f:
            f.write(out)
    if status is not None:
        with open(os.path.join(folder, name + '.status'), 'w') as f:
            f.write('%d\n' % status)
    if args is not None:
        with open(os.path.join(folder, name + '.args'), 'w') as f:
            f.write(args + '\n')


def runtime_error(line, column, message):
    return 'REXX ERROR:<%d,%d> %s\n' % (line, column, message)


def lexer_error(message, pos, length, char):
    return 'RX-LEXER ERROR: %s (pos=%d len=%d char=%d (0x%02X))\n\n' % (message, pos, length, ord(char), ord(char))


def report(outcome='FINISHED', exit=0, line=0, column=0, procedure='', file_line=0, file_column=0, nesting=0,
           expression=0, call=0, variables=0, message=''):
    return ('REPORT outcome=%s exit=%d line=%d column=%d procedure=[%s] file_line=%d file_column=%d nesting=%d '
            'expression=%d call=%d variables=%d message=[%s]\n'
            % (outcome, exit, line, column, procedure, file_line, file_column, nesting, expression, call, variables,
               message))


def nested_calls(depth, inner, function='abs'):
    return (function + '(') * depth + inner + ')' * depth


clear(D)
clear(os.path.join(D, 'board'))

# ---- frames: the main program and FRAMES - 1 nested calls -------------------
# F calls itself until N reaches the depth asked for; the call that would
# take one frame more fails in its caller's RETURN, the current token the
# line end after ")", so the place is the start of the next line (line 5 of
# F's text, which starts after its colon).
recursion = 'say f(1)\nexit\nf: procedure\narg n\nif n = %d then return n\nreturn f(n + 1)\n'
w('frames_at_limit', recursion % (FRAMES - 1), '%d\n' % (FRAMES - 1))
w('frames_past_limit', recursion % FRAMES, runtime_error(5, 1, 'CALL STACK OVERFLOW F'), 1)

# ---- variables in one frame's table ----------------------------------------
assign = ''.join('v%d = %d\n' % (i, i) for i in range(1, VARIABLES + 1))
w('variables_at_limit', assign + 'v1 = 100\nv%d = v%d + 1\nsay v1 v%d\n' % ((VARIABLES,) * 3),
  '100 %d\n' % (VARIABLES + 1))
w('variables_past_limit', assign + "say 'full'\nv1 = 100\nv%d = 0\nsay 'never'\n" % (VARIABLES + 1),
  "full\nREXX ERROR: TOO MANY VARIABLES V%d\n" % (VARIABLES + 1), 1)
# The bound is per frame: a procedure fills a table of its own while the
# caller's is full; a call without PROCEDURE shares the caller's, so its
# first new name is one too many.
own = ''.join('w%d = %d\n' % (i, 10 * i) for i in range(1, VARIABLES + 1))
w('variables_per_frame', assign + 'say p() v1\nexit\np: procedure\n' + own + 'return w1 + w%d\n' % VARIABLES,
  '%d 1\n' % (10 + 10 * VARIABLES))
w('variables_shared_frame', assign + 'say p()\nexit\np:\nw1 = 1\nreturn w1\n',
  'REXX ERROR: TOO MANY VARIABLES W1\n', 1)

# ---- names, strings and labels of NAME characters ---------------------------
variable = 'V' + 'n' * (NAME - 1)
string = 's' * NAME
label = 'L' + 'x' * (NAME - 1)
w('name_length_at_limit',
  '%s = 5\nsay %s %s(1) \'%s\'\nexit\n%s: procedure\narg a\nreturn a + 1\n'
  % (variable, variable.lower(), label.lower(), string, label),
  '5 2 %s\n' % string)
# One character more: the name is cut at NAME characters and the lexer stops
# on the next one.
head = 'x = 1\n'
text = head + variable + 'n = 5\nsay x\n'
w('name_length_past_limit', text, lexer_error('Identifier too long', len(head) + NAME, len(text), 'n'), 1)
head = "say 'ok'\nsay '"
text = head + string + "s'\n"
w('string_length_past_limit', text, 'ok\n' + lexer_error('String too long', len(head) + NAME, len(text), 's'), 1)
# A label one character longer is never reached: its caller's name is
# already too long. The main program's text ends before the label's line.
head = 'say '
main = head + label + 'x()\nexit\n'
w('label_length_past_limit', main + label + 'x: return 1\n',
  lexer_error('Identifier too long', len(head) + NAME, len(main), 'x'), 1)


# ---- texts of TEXT and TEXT + 1 characters -----------------------------------
def exact_filler(n):
    """String-literal lines (statements that do nothing) of n characters in all."""
    out, left = [], n
    while left > 0:
        k = min(left, NAME + 3)
        if k < 3:  # too short for a literal: empty lines
            out.append('\n' * k)
        else:
            if left - k in (1, 2):  # leave no remainder too short for a literal
                k -= 3
            out.append("'" + 'f' * (k - 3) + "'\n")
        left -= k
    s = ''.join(out)
    assert len(s) == n, (len(s), n)
    return s


# F's text starts after its colon: the line end of the label line, the
# filler and the RETURN, to the end of the script.
body_end = 'return 1\n'
for size, name in ((TEXT, 'procedure_text_at_limit'), (TEXT + 1, 'procedure_text_past_limit')):
    text = 'say f()\nF:\n' + exact_filler(size - 1 - len(body_end)) + body_end
    if size == TEXT:
        w(name, text, '1\n')
    else:
        w(name, text, runtime_error(2, 1, 'PROCEDURE TOO LARGE'), 1)
# The main program's text runs to the first label (here the end): one too
# large cannot start.
last = "say 'end'\n"
w('main_text_at_limit', exact_filler(TEXT - len(last)) + last, 'end\n')
w('main_text_past_limit', exact_filler(TEXT + 1 - len(last)) + last, 'REXX ERROR: PROCEDURE TOO LARGE\n', -1)

# ---- statement nesting --------------------------------------------------------
blocks = NESTING - 1
w('nesting_at_limit', 'do\n' * blocks + "say 'inside %d blocks'\n" % blocks + 'end\n' * blocks + "say 'after'\n",
  'inside %d blocks\nafter\n' % blocks)
# The statement one past the bound fails as it starts: the cursor stands
# after its keyword.
w('nesting_past_limit', 'do\n' * NESTING + "say 'never'\n" + 'end\n' * NESTING,
  runtime_error(NESTING + 1, 4, 'NESTING TOO DEEP'), 1)
# Statements whose call is running count too, across frames.
half = NESTING // 2 - 1
rest = NESTING - half - 2
w('nesting_across_frames',
  'do\n' * half + 'say f()\n' + 'end\n' * half + 'exit\nf:\n' + 'do\n' * rest + "say 'deepest'\n" + 'end\n' * rest
  + 'return 1\n', 'deepest\n1\n')
w('nesting_across_frames_past_limit',
  'do\n' * half + 'say f()\n' + 'end\n' * half + 'exit\nf:\n' + 'do\n' * (rest + 1) + "say 'never'\n"
  + 'end\n' * (rest + 1) + 'return 1\n', runtime_error(rest + 3, 4, 'NESTING TOO DEEP'), 1)

# ---- expression nesting ----------------------------------------------------------
# 1 minus -(2): the levels of the second operand open after the first's closed.
w('expression_at_limit', 'say ' + '(' * EXPRESSION + '1' + ')' * EXPRESSION + ' -(-(2))\n', '3\n')
# The level one past the bound fails once the token after its "(" is read.
w('expression_past_limit', 'say ' + '(' * (EXPRESSION + 1) + '1' + ')' * (EXPRESSION + 1) + '\n',
  runtime_error(1, 4 + EXPRESSION + 1 + 1 + 1, 'EXPRESSION TOO DEEP'), 1)
# Prefix signs and argument lists count as parentheses do.
w('expression_signs_past_limit', 'say ' + '-' * (EXPRESSION + 1) + '1\n',
  runtime_error(1, 4 + EXPRESSION + 1 + 1 + 1, 'EXPRESSION TOO DEEP'), 1)
w('expression_calls_at_limit', 'say ' + nested_calls(EXPRESSION - 1, '-7') + '\n', '7\n')

# ---- procedures: the main program and PROCEDURES - 1 labels -----------------------
labels = ''.join('P%d: return %d\n' % (i, i) for i in range(1, PROCEDURES))
w('procedures_at_limit', 'say p1() p%d()\nexit\n' % (PROCEDURES - 1) + labels, '1 %d\n' % (PROCEDURES - 1))
w('procedures_past_limit', 'say p1() p%d()\nexit\n' % (PROCEDURES - 1) + labels + 'P%d: return 0\n' % PROCEDURES,
  'REXX ERROR: TOO MANY PROCEDURES\n', -1)

# ---- names after PROCEDURE EXPOSE ----------------------------------------------
names = ['e%d' % i for i in range(1, EXPOSED + 2)]
values = ''.join('%s = %d\n' % (n, i + 1) for i, n in enumerate(names))
shown = ' '.join(names[:EXPOSED])
w('exposed_at_limit', values + 'p()\nsay %s\nexit\np: procedure expose %s\n%s = 100\nreturn\n' % (shown, shown, names[0]),
  '100 ' + ' '.join(str(i) for i in range(2, EXPOSED + 1)) + '\n')
all_names = ' '.join(names)
line = ' procedure expose ' + all_names
w('exposed_past_limit', values + "say 'a'\np()\nexit\np:" + line + "\nsay 'no'\n",
  'a\n' + runtime_error(1, len(line) + 1, 'TOO MANY EXPOSED VARIABLES'), 1)

# ---- arguments of a call ------------------------------------------------------------
numbers = ', '.join(str(i) for i in range(1, ARGS + 1))
letters = ', '.join(chr(ord('a') + i) for i in range(ARGS))
w('arguments_at_limit', 'say f(%s) max(%s) host_add(1, 2)\nf(%s)\nexit\nf: procedure\narg %s\nreturn %s\n'
  % (numbers, numbers, numbers, letters, ' + '.join(chr(ord('a') + i) for i in range(ARGS))),
  '%d %d 3\n' % (ARGS * (ARGS + 1) // 2, ARGS))
more = ', '.join(str(i) for i in range(1, ARGS + 2))
# The comma before the argument one too many is read, then the count is
# checked: the cursor stands after the number that follows.
for name, call, detail in (('arguments_past_limit', 'f', ''), ('arguments_past_limit_builtin', 'max', ' MAX'),
                           ('arguments_past_limit_host', 'host_add', '')):
    text = 'say %s(%s)\nexit\nf: procedure\nreturn 0\n' % (call, more)
    column = len('say %s(' % call) + len(more) + 1
    w(name, text, runtime_error(1, column, 'TOO MANY ARGUMENTS' + detail), 1)


# ---- the deepest runs ------------------------------------------------------------------
# MAIN writes an expression of nested built-in calls around the call of
# P1; P1 nests DO blocks around a loop whose UNTIL condition calls P2, and
# so on to the last frame, whose own statement opens the last levels of
# expression. At the innermost point NESTING statements are in progress,
# EXPRESSION levels are open and every frame is taken.
INNER_CALLS = 4  # expression levels opened in the last frame


def deepest(extra_blocks=0, extra_calls=0, extra_frames=0, innermost=None):
    frames = FRAMES + extra_frames
    procedures = ['P%d' % i for i in range(1, frames)]
    # MAIN's SAY, the blocks, and one DO per procedure are in progress.
    blocks = NESTING - 1 - (frames - 1) + extra_blocks
    main = 'say ' + nested_calls(EXPRESSION - INNER_CALLS, procedures[0].lower() + '()') + '\n'
    texts = []
    for i, name in enumerate(procedures):
        if i + 1 < len(procedures):
            call = procedures[i + 1].lower() + '()'
            body = 'do 1 until %s\nend\n' % call
        elif innermost is None:
            body = 'do 1 until %s\nend\n' % nested_calls(INNER_CALLS + extra_calls, '1')
        else:
            body = innermost(INNER_CALLS + extra_calls)
        if i == 0:
            body = 'do\n' * blocks + body + 'end\n' * blocks
        texts.append(name + ':\n' + body + 'return %d\n' % (7 if i == 0 else 1))
    return main + ''.join(texts)


last = 'P%d' % (FRAMES - 1)
deepest_report = report(nesting=NESTING, expression=EXPRESSION, call=FRAMES - 1)
w('deepest_run', deepest(), '7\n' + deepest_report, args='--report')
# One more of each, at the innermost point: the last frame's DO is one
# statement too many; its last built-in call one level too many (the
# cursor after the "1" that follows the "("); a procedure more takes one
# block less and finds no frame for the last call.
w('deepest_run_one_block_more', deepest(extra_blocks=1), runtime_error(2, 3, 'NESTING TOO DEEP'), 1)
column = len('do 1 until ') + len('abs(') * (INNER_CALLS + 1) + 1 + 1
w('deepest_run_one_call_more', deepest(extra_calls=1), runtime_error(2, column, 'EXPRESSION TOO DEEP'), 1)
text = deepest(extra_blocks=-1, extra_frames=1)
w('deepest_run_one_frame_more', text, runtime_error(3, 1, 'CALL STACK OVERFLOW P%d' % FRAMES), 1)
# Errors that format their message at the innermost point: a variable
# that does not exist (the cursor after the ")" that follows its name),
# and a character the lexer does not know (its place in the last text).
text = deepest(innermost=lambda calls: 'do 1 until %s\nend\n' % nested_calls(calls, 'x'))
column = len('do 1 until ') + len('abs(') * INNER_CALLS + len('x)') + 1
w('deepest_run_unknown_variable', text, runtime_error(2, column, 'UNKNOWN VARIABLE X'), 1)
text = deepest(innermost=lambda calls: 'say %s\n' % nested_calls(calls, '1 ?'))
last_text = text[text.index(last + ':') + len(last) + 1:]
w('deepest_run_lexical_error', text, lexer_error('Unknown character', last_text.index('?'), len(last_text), '?'), 1)


# A built-in whose C library code takes the most stack: the tangent of a
# large number, whose argument reduction keeps arrays on the stack.
text = deepest(innermost=lambda calls: 'do 1 until %s < 1E300\nend\n' % nested_calls(calls - 1, 'tan(8.5E200)'))
w('deepest_run_tangent', text, '7\n' + deepest_report, args='--report')


# The innermost statement a SAY whose value the C library formats, or a
# host function's call; the statement takes the place of the last DO.
def innermost_say(calls):
    return 'say %s 1E30 / 7\n' % nested_calls(calls, '0.1234567890123')


def innermost_host(calls):
    return 'say %s\n' % nested_calls(calls - 1, 'host_add(1, 0.5)')


w('deepest_run_say', deepest(innermost=innermost_say), '0.123456789 1.42857143E+29\n7\n' + deepest_report,
  args='--report')
w('deepest_run_host', deepest(innermost=innermost_host), '1.5\n7\n' + deepest_report, args='--report --hook 1')


# ---- numbers printed with twenty digits ----------------------------------------------
# Enough digits for every double to print exactly. The micro:bit image's
# stack measurement runs this script too. Each value is printed as the
# core does it: plain notation with DIGITS - 1 - E places (E the decimal
# exponent), trailing zeros dropped, or with an exponent from DIGITS on,
# the mantissa divided by an exact power of ten.
def plain(value, digits):
    e = math.floor(math.log10(abs(value)))
    assert -6 <= e < digits
    text = '%.*f' % (max(digits - 1 - e, 0), value)
    return text.rstrip('0').rstrip('.') if '.' in text else text


def exponential(value, digits):
    e = math.floor(math.log10(abs(value)))
    assert digits <= e <= 22  # ten to the power e is exact
    mantissa = value / 10.0 ** e
    text = '%.*f' % (digits - 1, mantissa)
    return text.rstrip('0').rstrip('.') + 'E+%d' % e


cases = [('1 / 3', plain(1 / 3, 20)), ('2 / 3', plain(2 / 3, 20)), ('0.1 + 0.2', plain(0.1 + 0.2, 20)),
         ('22 / 7', plain(22 / 7, 20)), ('1E19 / 7', plain(1e19 / 7, 20)),
         ('0.0000019 / 1.1', plain(0.0000019 / 1.1, 20)), ('1E21 / 7', exponential(1e21 / 7, 20))]
w('numbers_digits_20', 'numeric digits 20\n' + ''.join('say %s\n' % case for case, _ in cases),
  ''.join(out + '\n' for _, out in cases))



# ---- a run given no memory for its record --------------------------------------------
# The profile's core is built as the firmware builds it, allocating nothing
# (QUERN_ALLOCATE_RECORD 0): without the host's memory for the record
# (--no-record-memory) the run does not start, as when an allocation fails.
not_started = 'REXX ERROR: RECORD MEMORY MISSING'
w('record_memory_missing', "say 'never'\n", not_started + '\n' + report('NOT_STARTED', message=not_started), -1,
  args='--no-record-memory --report')


# ---- numbers printed with 127 digits, the most NUMERIC DIGITS gives ------------------
# Over the whole range of doubles, in both forms. The rules in full: plain
# notation from the sixth place after the point up to the DIGITS-th place
# before it, else a mantissa (the value divided by ten to the power of its
# exponent, itself scaled up first where that power is no normal double)
# with its exponent, a multiple of three in ENGINEERING form. A rendering
# holds NUMBER_TEXT_SIZE - 1 characters and is cut there before its zeros
# are dropped: a long plain number shows its first characters only, and an
# exponent beyond the cut is lost.
def number_text_size():
    with open(os.path.join(D, '..', '..', '..', 'src', 'base', 'config.h')) as header:
        return int(re.search(r'NUMBER_TEXT_SIZE = (\d+);', header.read()).group(1))


CUT = number_text_size() - 1


def rendering(value, digits, engineering):
    e = math.floor(math.log10(abs(value)))
    if -6 <= e < digits:
        text = ('%.*f' % (max(digits - 1 - e, 0), value))[:CUT]
        return text.rstrip('0').rstrip('.') if '.' in text else text
    if e < -307:
        mantissa = value * 1e20 / 10.0 ** (e + 20)
    else:
        mantissa = value / 10.0 ** e
    if engineering:
        mantissa *= 10.0 ** (e % 3)
        e -= e % 3
    integer_digits = 3 if abs(mantissa) >= 100 else 2 if abs(mantissa) >= 10 else 1
    text = ('%.*fE%+d' % (max(digits - integer_digits, 0), mantissa, e))[:CUT]
    if 'E' in text and '.' in text.split('E')[0]:
        before, after = text.split('E')
        text = before.rstrip('0').rstrip('.') + 'E' + after
    return text


# The smallest normal double, 2 ** -1022, is too long a literal: the script
# halves 1 that often, exactly.
cases = [('5E-324', 5e-324), ('smallest_normal', 2.0 ** -1022), ('1E-7', 1e-7), ('0.000001', 1e-6),
         ('-1 / 3', -1 / 3), ('0.1 + 0.2', 0.1 + 0.2), ('123.456', 123.456), ('1E21 / 7', 1e21 / 7),
         ('1E120', 1e120), ('1.7E308', 1.7e308)]
says = ''.join('say %s\n' % case for case, _ in cases)
w('numbers_digits_127',
  'numeric digits 127\nsmallest_normal = 1\ndo 1022\n  smallest_normal = smallest_normal / 2\nend\n' + says +
  'numeric form engineering\n' + says,
  ''.join(rendering(value, 127, engineering) + '\n' for engineering in (False, True) for _, value in cases))

# ---- the board's own scripts ---------------------------------------------------------
# The micro:bit image's stack measurement also runs a deepest script that
# calls the image's own function at the innermost point (LED, a statement;
# it prints "LED 1 ON"). Its output is checked with the measurement's
# (examples/microbit/stack_peak_output.txt).
def innermost_led(calls):
    return 'led(%s, 1)\n' % nested_calls(calls - 1, '1')


w('deepest_run_led', deepest(innermost=innermost_led), None, folder=os.path.join(D, 'board'))
