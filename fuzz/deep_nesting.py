#!/usr/bin/env python3
"""Writes the scripts that drive the interpreter's native stack deepest.

    fuzz/deep_nesting.py bounded [EXTRA_BLOCKS] [EXTRA_CALLS_DEEP]
    fuzz/deep_nesting.py full

bounded: the deepest run the bounds allow, ending normally. Every bound is
used up at once at the innermost point: 100 statements in progress across
the five frames, 100 levels of expression nesting, 4 nested calls. MAIN
writes an expression of 96 nested built-in calls around the call of A; A
nests 95 DO blocks around a loop whose UNTIL condition calls B, B and C
call on in the same way, and D's UNTIL condition nests the last 4 built-in
calls. Built-in argument lists, DO blocks and calls made from UNTIL
conditions are the costliest levels of each kind. The script writes 7.
EXTRA_BLOCKS adds DO blocks in A (one makes NESTING TOO DEEP); EXTRA_CALLS_DEEP
adds built-in calls in D (one makes EXPRESSION TOO DEEP).

full: five frames (MAIN and A to D, each calling the next), each text as
long as a procedure may be (4095 characters) and filled with nested DO
blocks, then an IF and a SELECT, with the call of the next procedure at the
innermost level and, in D, an expression of 100 nested built-in calls.
Without a bound on nesting this takes over 1 MiB of native stack; with it
the run ends with NESTING TOO DEEP.
"""
import sys

TEXT_LIMIT = 4095


def nested_calls(depth, inner):
    return "abs(" * depth + inner + ")" * depth


def bounded(extra_blocks=0, extra_calls=0):
    main = "say " + nested_calls(96, "a()") + "\n"
    blocks = 95 + extra_blocks
    a = "\n" + "do\n" * blocks + "do 1 until b()\nend\n" + "end\n" * blocks + "return 7\n"
    b = "\ndo 1 until c()\nend\nreturn 1\n"
    c = "\ndo 1 until d()\nend\nreturn 1\n"
    d = "\ndo 1 until " + nested_calls(4 + extra_calls, "1") + "\nend\nreturn 1\n"
    return main + "A:" + a + "B:" + b + "C:" + c + "D:" + d


def full():
    names = ["", "A", "B", "C", "D"]
    out = []
    for i, name in enumerate(names):
        if i + 1 < len(names):
            innermost = "say " + names[i + 1] + "()"
        else:
            innermost = "say " + nested_calls(100, "1")
        head = "\n"
        tail = "if 1then\nselect\nwhen 1then\n" + innermost + "\n"
        levels = (TEXT_LIMIT - len(head) - len(tail)) // 3
        out.append((name + ":" if name else "") + head + "do\n" * levels + tail)
    return "".join(out)


def main():
    kind = sys.argv[1] if len(sys.argv) > 1 else "bounded"
    if kind == "full":
        sys.stdout.write(full())
    else:
        numbers = [int(x) for x in sys.argv[2:4]]
        sys.stdout.write(bounded(*numbers))


if __name__ == "__main__":
    main()
