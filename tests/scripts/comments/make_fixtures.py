#!/usr/bin/env python3
"""Writes the comment script tests of this folder: NAME.rex, NAME.out and
NAME.status. The read-border scripts need lines longer than one 255-character
read with a given character at a given place, so they are built here; the
expected outputs are worked out from the comment rules, not copied from a
run. Run it from anywhere; it rewrites the files beside it."""
import os
D = os.path.dirname(os.path.abspath(__file__))
READ = 255  # characters in one read of the script


def w(name, text, out, status=None):
    open(os.path.join(D, name + '.rex'), 'wb').write(text.encode('latin-1'))
    open(os.path.join(D, name + '.out'), 'wb').write(out.encode('latin-1'))
    if status is not None:
        open(os.path.join(D, name + '.status'), 'w').write(str(status) + '\n')


def split(first, second, at=READ):
    """A line whose first read ends with `first` (blanks pad it to `at`
    characters) and whose second read begins with `second`."""
    assert len(first) <= at
    left = first[:-1] if first else ''
    tail = first[-1:] if first else ''
    return left + ' ' * (at - len(first)) + tail + second


def border(first_read, before, after):
    """A line whose first read ends with `before` (blanks between it and
    `first_read` pad the read to 255 characters) and whose second read begins
    with `after`: the read border falls between the two."""
    line = first_read + ' ' * (READ - len(first_read) - len(before)) + before + after
    assert line[:READ].endswith(before) and line[READ:].startswith(after)
    return line


# ---- a line that leaves a block comment open keeps its code ----------------
w('code_before_open_comment',
  'x = 5 /* the count\n'
  'of items */\n'
  'say x\n',
  '5\n')
w('code_before_open_comment_in_procedure',
  'say scaled(2)\n'
  'exit\n'
  'scaled: procedure\n'
  'arg n\n'
  'total = n * 10 /* ten times the\n'
  'argument, as before */\n'
  'return total\n',
  '20\n')
w('label_on_line_that_opens_comment',
  'say twice(4) thrice(2)\n'
  'exit\n'
  'twice: arg n /* the argument,\n'
  'any number */\n'
  'return n * 2\n'
  'thrice: procedure /* a scope of its own\n'
  'for n */ arg n\n'
  'return n * 3\n',
  '8 6\n')
# A label's line holds code (the label) even when only blanks stand between
# its colon and an opener left open: the rest of that line is the first line
# of the procedure's text, as it is when the comment closes on the line, so
# the lines inside the procedure count the same either way. Both reports
# stand after the line end that follows X, on line 4 of the text.
w('label_line_comment_left_open_keeps_line_numbers',
  'open_note()\n'
  'exit\n'
  'open_note: /* a note\n'
  'that runs on */\n'
  'say x\n',
  'REXX ERROR:<4,1> UNKNOWN VARIABLE X\n', 1)
w('label_line_comment_closed_same_line_numbers',
  'closed_note()\n'
  'exit\n'
  'closed_note: /* a note */\n'
  '/* that runs on */\n'
  'say x\n',
  'REXX ERROR:<4,1> UNKNOWN VARIABLE X\n', 1)
# A line with only blanks and tabs before the opener is a comment line and is
# dropped whole, as are the lines inside the comment: the lines counted in
# the report are 1 (x = 1), 2 and 3 (the closing lines), 4 (say x), 5 (say y),
# and the report stands after the line end that follows Y.
w('comment_only_line_is_dropped',
  'x = 1\n'
  '   /* only blanks\n'
  '   stand before the opener */\n'
  '\t/* and a tab\n'
  '*/\n'
  'say x\n'
  'say y\n',
  '1\nREXX ERROR:<6,1> UNKNOWN VARIABLE Y\n', 1)
# Block comments are found first, then "~~" cuts the rest of the line: the
# code before the "~~" is kept; a line with nothing before it is dropped.
w('line_comment_before_opener',
  'x = 1\n'
  'say x ~~ a note /* that opens a comment\n'
  "say 'hidden' */\n"
  '   ~~ only a note /* that opens a comment\n'
  "say 'hidden too' */\n"
  'say x + 1\n'
  'say y\n',
  '1\n2\nREXX ERROR:<7,1> UNKNOWN VARIABLE Y\n', 1)

# ---- the 255-character read border -------------------------------------------
w('border_split_opener',
  border('x = 1 ', '/', '* a comment */ + 1') + '\n' +
  border("say 'a' ", '/', '* opens a comment') + '\n' +
  "say 'hidden' */ say x\n",
  'a\n2\n')
w('border_split_closer',
  'x = 1 /* opens a comment\n' +
  border('c' * 100, '*', '/ x = x + 1') + '\n' +
  'say x\n' +
  border('x = x', '/*', '/ + 20') + '\n' +
  'say x\n',
  '2\n22\n')
w('border_split_line_comment',
  border('x = 1 ', '~', "~ x = 99 say 'no'") + '\n' +
  'say x\n' +
  border("say 'b' ", '~', "~ /* opens a comment\nsay 'hidden' */ say 'c'") + '\n',
  '1\nb\nc\n')
w('border_split_quote',
  border('say ', "'", "/* not a comment */ ~~ not a note' 1") + '\n' +
  border('say ', "'abc'", " /* a comment */ 'def' ~~ a note") + '\n',
  '/* not a comment */ ~~ not a note 1\nabc def\n')
# A NUL is a character like any other on either side of a read border:
# inside a block comment it goes with the comment, which still closes in
# the next read; outside one it is an unknown character at its place.
w('border_nul_on_long_line',
  split('say 1 /*\0', '*/ 2') + '\n' +
  split("say 'a' ", "\0 'b'") + '\n',
  # The first line leaves "say 1  2" and its line end: 9 characters.
  "1 2\na" + 'RX-LEXER ERROR: Unknown character (pos=%d len=%d char=0 (0x00))\n\n' % (9 + READ, 9 + READ + 6),
  1)
