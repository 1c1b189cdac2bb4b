#!/usr/bin/env python3
"""Writes the hostile-input script tests of this folder: NAME.rex, NAME.out,
NAME.status and NAME.in. The expected outputs are worked out here from the
interpreter's rules (message texts, positions, lengths), not copied from a
run. Run it from anywhere; it rewrites the files beside it. The nesting_*
scripts come from fuzz/deep_nesting.py instead."""
import os
import random
D = os.path.dirname(os.path.abspath(__file__))
def w(name, text, out, status=None, stdin=None):
    if isinstance(text, str): text = text.encode('latin-1')
    if isinstance(out, str): out = out.encode('latin-1')
    open(os.path.join(D, name + '.rex'), 'wb').write(text)
    open(os.path.join(D, name + '.out'), 'wb').write(out)
    if status is not None:
        open(os.path.join(D, name + '.status'), 'w').write(str(status) + '\n')
    if stdin is not None:
        if isinstance(stdin, str): stdin = stdin.encode('latin-1')
        open(os.path.join(D, name + '.in'), 'wb').write(stdin)

def lexer_line(msg, pos, length, ch):
    return 'RX-LEXER ERROR: %s (pos=%d len=%d char=%d (0x%02X))\n\n' % (msg, pos, length, ch, ch)

# ---- binary garbage -------------------------------------------------------
rng = random.Random(8)
# Bytes no statement, comment, quote, label or line end is made of.
pool = [b for b in range(1, 256) if b not in b"\n\r'\"/*~:" and not (48 <= b <= 57) and not (65 <= b <= 90) and not (97 <= b <= 122) and b not in b' \t_.#$@']
garbage = bytes(rng.choice(pool) for _ in range(700))
lines = [garbage[i:i + 70] for i in range(0, 700, 70)]
g = b'\n'.join(lines) + b'\n'
g = b'\xff' + g
w('binary_garbage_first', g, lexer_line('Unknown character', 0, len(g), 0xFF), -1)
pre = b"say 'before'\n"
text = pre + g
w('binary_garbage_after_statement', text, 'before\n' + lexer_line('Unknown character', len(pre), len(text), 0xFF), 1)
# Bytes above 127 inside a string are written as they are.
hi = bytes(range(0x80, 0x100))
text = b"say '" + hi[:120] + b"' '" + hi[120:] + b"'\n"
w('binary_in_strings', text, hi[:120] + b' ' + hi[120:] + b'\n')

# ---- long lines, CR-only line ends, NUL bytes -----------------------------
# A line read in 255-character pieces: a string, a name and a number that
# straddle the piece borders come through whole.
line = 'say' + ' 1' * 124 + " '" + 'x' * 200 + "'"
name = 'V' + 'n' * 150
line2 = name + ' = ' + ' ' * (250 - len(name) - 3) + '123456789 + 1'
assert line2.index('123456789') == 250
w('long_lines', line + '\n' + line2 + '\nsay ' + name + '\n',
  ' '.join(['1'] * 124) + ' ' + 'x' * 200 + '\n' + '123456790\n')
# A CR LF pair split by the 255-character piece border is still one line end.
w('crlf_split_by_piece_border', "say 'a'" + ' ' * 247 + "\r\nsay 'b'\r\nsay y\r\n",
  'a\nb\nREXX ERROR:<4,1> UNKNOWN VARIABLE Y\n', 1)
# Lone CRs end statements but not lines (errors count them as columns), and
# a ~~ comment runs to the next line feed, here the end of the file.
w('cr_only_line_ends', 'say 1\rsay 2\rsay y\r', '1\n2\nREXX ERROR:<1,19> UNKNOWN VARIABLE Y\n', 1)
w('cr_only_line_comment', 'say 1 ~~ note\rsay 2\r', '1\n')
# A NUL byte is a character like any other: outside a string or a comment
# it is an unknown character, reported at its place (before the run when it
# is the main program's first token); inside a string SAY writes it.
w('nul_bytes', b"\x00say 'skipped'\nsay 'a'\x00 junk ' /* \nsay f()\nF: return 5\n",
  lexer_line('Unknown character', 0, 43, 0), -1)
w('nul_outside_string', b"say 1\nx = 1\x00 / 0\nsay x\n", '1\n' + lexer_line('Unknown character', 11, 23, 0), 1)
text = b"say 'ab\x00cd'\nsay 'x'\n"
w('nul_in_string', text, b"ab\x00cd\nx\n")

# ---- unterminated strings and comments ------------------------------------
w('unterminated_string_first_token', "'abc\n", lexer_line('Unterminated string', 5, 5, 0), -1)
t = "say 'ok'\nsay 'oops\nsay 'more'\n"
w('unterminated_string_mid_text', t, 'ok\noops\nsay  ' + lexer_line('Unterminated string', len(t), len(t), 0), 1)
t = "say 'start'\nif 0 then say 'never\n"
w('unterminated_string_skipped_branch', t, 'start\n' + lexer_line('Unterminated string', len(t), len(t), 0), 1)
w('unterminated_string_in_callee', "say f()\nF: return 'x\n", lexer_line('Unterminated string', 11, 11, 0), 1)
w('unterminated_comment_first_line', '/* never closed\nsay 1\n', '')
w('unterminated_comment_mid_text', 'say 1\n/* open\nsay 2\n', '1\n')
w('unterminated_comment_on_label_line', 'say f()\nF: /* open\nreturn 1\n', 'REXX ERROR:<2,1> NO RETURN VALUE F\n', 1)
w('comment_opened_after_code', 'say 1 /* open\nsay 2\n*/ say 3\n', '1\n3\n')

# ---- table limits ----------------------------------------------------------
labels = ''.join('P%d: return %d\n' % (i, i) for i in range(1, 32))
w('labels_31', 'say p1() p31()\n' + labels, '1 31\n')
w('labels_32', 'say p1() p31()\n' + labels + 'P32: return 32\n', 'REXX ERROR: TOO MANY PROCEDURES\n', -1)
assign = ''.join('v%d = %d\n' % (i, i) for i in range(1, 65))
w('variables_64', assign + 'v1 = 100\nv64 = v64 + 1\nsay v1 v64\n', '100 65\n')
w('variables_65', assign + "say 'full'\nv1 = 100\nv65 = 65\nsay 'never'\n",
  'full\nREXX ERROR: TOO MANY VARIABLES V65\n', 1)
w('variables_65_by_pull', assign + 'pull v1, v65\n', 'REXX ERROR: TOO MANY VARIABLES V65\n', 1, stdin='1 2\n')

# ---- texts of 4095 and 4096 characters -------------------------------------
def exact_filler(n):
    """String-literal lines (statements that do nothing) of n characters in all."""
    out, left = [], n
    while left > 0:
        k = min(left, 200)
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
body_end = 'return 1\n'
for size, name in ((4095, 'procedure_text_4095'), (4096, 'procedure_text_4096')):
    # F's text starts after its colon: the rest of the label line, the line
    # end left behind the comment (its text does not count), the filler and
    # the RETURN.
    fill = exact_filler(size - 2 - len(body_end))
    text = "say f()\nF:\n/* a comment\n" + 'c' * 3000 + "\n does not count */\n" + fill + body_end
    out = '1\n' if size == 4095 else 'REXX ERROR:<2,1> PROCEDURE TOO LARGE\n'
    w(name, text, out, None if size == 4095 else 1)
head = "say 'full'\n"
last = 'say 1 ?'
t = head + exact_filler(4095 - len(head) - len(last)) + last
assert len(t) == 4095
w('text_4095_error_at_last_character', t, 'full\n' + lexer_line('Unknown character', 4094, 4095, ord('?')), 1)

# ---- huge and tiny numbers -------------------------------------------------
lines = ['say 1E999', 'say -1E999', 'say 1E-999', 'say -0', 'say 5E-324', 'say 1.797693134E308',
         'say 99999999999.6', 'say 0.000001 0.0000001', 'say 1E308 + 1E308', 'say -1E308 * 10',
         'numeric digits 127', 'say 1E120', 'numeric digits 9', 'pull a, b, c', 'say a b c',
         'say 1E308 * 10', "say 'never'"]
expected = ['Infinity', '-Infinity', '0', '0', '4.94065646E-324', '1.79769313E+308', '1E+11',
            '0.000001 1E-7', 'Infinity', '-Infinity', ('%d' % int(1e120))[:99], 'Infinity 0 NaN']
overflow_line = lines.index('say 1E308 * 10') + 1
w('numbers_huge_and_tiny', '\n'.join(lines) + '\n',
  '\n'.join(expected) + '\nREXX ERROR:<%d,1> DIVISION BY ZERO\n' % (overflow_line + 1), 1,
  stdin='1e999 -1e-999 nan\n')
t = 'say 123456789012345 1234567890123456\n'
w('number_literal_too_long', t, lexer_line('Number too long', 35, len(t), ord('6')), 1)

# ---- errors at the first and the last token of a text -----------------------
w('error_first_token_main', ')\nsay 1\n', 'DBG BAD TOKEN: type 66\nREXX ERROR:<1,2> BAD TOKEN\n', 1)
w('error_first_token_procedure', 'f()\nF: )\n', 'DBG BAD TOKEN: type 66\nREXX ERROR:<1,3> BAD TOKEN\n', 1)
w('error_first_token_procedure_lexer', 'say f()\nF: ?\n', lexer_line('Unknown character', 1, 3, ord('?')), 1)
w('error_last_token_main', 'say 1\nexit', '1\nREXX ERROR:<2,5> ENDL EXPECTED\n', 1)
w('error_last_token_main_bad', 'say 1\n)', '1\nDBG BAD TOKEN: type 66\nREXX ERROR:<2,2> BAD TOKEN\n', 1)
w('error_last_token_procedure', 'say f()\nF: return 1 +', 'REXX ERROR:<1,12> OPERAND EXPECTED\n', 1)

# An error text longer than 159 characters is cut there.
long_name = 'N' * 249
msg = ('REXX ERROR:<2,1> UNKNOWN VARIABLE ' + long_name)[:159]
w('error_message_cut', 'say ' + long_name.lower() + '\n', msg + '\n', 1)
