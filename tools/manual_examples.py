#!/usr/bin/env python3
"""Extracts the examples of a markdown manual and runs them as script tests.

An example is a fenced block with the info string `rexx`, directly preceded
by a marker line (an HTML comment, which the rendered page does not show):

    <!-- example: NAME [status=N] [noeol] [args=WORD,WORD...] -->

NAME is made of lower-case letters, digits and hyphens and is unique in the
manual. status=N is the exit status the run must end with (0 when not
given); noeol writes the script without the line end after its last line;
args gives the program's words, comma-separated, as the runner's NAME.args
takes them (options before the script, SCRIPT where the script's path
goes when its arguments follow, - for the script on standard input).
After the script, with any prose between, come an optional block with the
info string `input` (the run's standard input, otherwise empty) and a
required block with the info string `output`: exactly what the run prints
after the banner. Every `rexx` block must be an example, so nothing that
looks like a script escapes the test; fragments that are not scripts use
another info string.

    manual_examples.py extract MANUAL DIR
        writes DIR/NAME.rex, NAME.out, NAME.status, NAME.in and NAME.args for every
        example: the files tests/script_test_runner.cpp reads.
    manual_examples.py check MANUAL QUERN RUNNER [NAME...]
        extracts into a temporary folder and runs every example (or the
        named ones) through the script test runner RUNNER against the quern
        program QUERN; names every example that fails and fails when one
        does or when the manual holds no example at all.
"""

import os
import re
import subprocess
import sys
import tempfile

MARKER = re.compile(r"^<!-- example: ([a-z0-9][a-z0-9-]*)((?: [a-z]+(?:=[^ ]+)?)*) -->\s*$")
FENCE = re.compile(r"^```([A-Za-z0-9_-]*)\s*$")


class ManualError(Exception):
    pass


class Example:
    def __init__(self, name, line, status, noeol, args):
        self.name = name
        self.line = line  # line of the marker in the manual
        self.status = status
        self.noeol = noeol
        self.args = args  # the program's words, or None
        self.script = None
        self.input = None
        self.output = None


def parse_options(text, where):
    status, noeol, args = 0, False, None
    for option in text.split():
        if re.fullmatch(r"status=-?[0-9]+", option):
            status = int(option[len("status="):])
        elif option == "noeol":
            noeol = True
        elif option.startswith("args=") and len(option) > len("args="):
            args = option[len("args="):].split(",")
        else:
            raise ManualError(f"{where}: unknown example option '{option}'")
    return status, noeol, args


def parse(path):
    """Returns the examples of the manual at path, in their order."""
    with open(path, encoding="utf-8") as manual:
        lines = manual.read().split("\n")
    examples, names = [], set()
    marked = None   # an example whose marker was just read
    pending = None  # an example whose script was read, waiting for its output
    i = 0
    while i < len(lines):
        where = f"{path}:{i + 1}"
        marker = MARKER.match(lines[i])
        fence = FENCE.match(lines[i])
        if lines[i].startswith("<!-- example") and not marker:
            raise ManualError(f"{where}: malformed example marker")
        if marker:
            if pending:
                raise ManualError(f"{path}:{pending.line}: example '{pending.name}' has no output block")
            name = marker.group(1)
            if name in names:
                raise ManualError(f"{where}: a second example named '{name}'")
            names.add(name)
            status, noeol, args = parse_options(marker.group(2), where)
            marked = Example(name, i + 1, status, noeol, args)
            i += 1
            continue
        if not fence:
            if marked and lines[i].strip():
                raise ManualError(f"{where}: the marker of '{marked.name}' must stand right before a rexx block")
            i += 1
            continue
        # A fenced block: collect its lines up to the closing fence.
        kind = fence.group(1)
        end = i + 1
        while end < len(lines) and lines[end].rstrip() != "```":
            end += 1
        if end == len(lines):
            raise ManualError(f"{where}: a fenced block is never closed")
        body = "".join(line + "\n" for line in lines[i + 1:end])
        if kind == "rexx":
            if not marked:
                raise ManualError(f"{where}: a rexx block without an example marker before it")
            if pending:
                raise ManualError(f"{path}:{pending.line}: example '{pending.name}' has no output block")
            marked.script = body[:-1] if marked.noeol and body else body
            pending, marked = marked, None
        elif marked:
            raise ManualError(f"{where}: the marker of '{marked.name}' must stand right before a rexx block")
        elif kind in ("input", "output"):
            if not pending:
                raise ManualError(f"{where}: an {kind} block that follows no example")
            if kind == "input":
                if pending.input is not None:
                    raise ManualError(f"{where}: a second input block for '{pending.name}'")
                pending.input = body
            else:
                pending.output = body
                examples.append(pending)
                pending = None
        i = end + 1
    if pending:
        raise ManualError(f"{path}:{pending.line}: example '{pending.name}' has no output block")
    if marked:
        raise ManualError(f"{path}:{marked.line}: example '{marked.name}' has no rexx block")
    return examples


def write_files(examples, folder):
    for example in examples:
        base = os.path.join(folder, example.name)
        files = {".rex": example.script, ".out": example.output}
        if example.status:
            files[".status"] = f"{example.status}\n"
        if example.input is not None:
            files[".in"] = example.input
        if example.args is not None:
            files[".args"] = " ".join(example.args) + "\n"
        for suffix, text in files.items():
            with open(base + suffix, "w", encoding="utf-8", newline="") as out:
                out.write(text)


def check(manual, quern, runner, only):
    examples = parse(manual)
    if only:
        unknown = set(only) - {example.name for example in examples}
        if unknown:
            raise ManualError(f"no example named {', '.join(sorted(unknown))}")
        examples = [example for example in examples if example.name in only]
    if not examples:
        raise ManualError(f"{manual}: no example found")
    failed = []
    with tempfile.TemporaryDirectory() as folder:
        write_files(examples, folder)
        for example in examples:
            script = os.path.join(folder, example.name + ".rex")
            run = subprocess.run([runner, quern, script], capture_output=True, text=True, errors="replace")
            if run.returncode == 0:
                print(f"ok   {example.name}")
            else:
                failed.append(example)
                print(f"FAIL {example.name} ({manual}:{example.line})")
                print(run.stdout + run.stderr, end="")
    print(f"manual examples: {len(examples) - len(failed)} passed, {len(failed)} failed")
    if failed:
        print("failed: " + " ".join(example.name for example in failed))
    return 1 if failed else 0


def main(argv):
    try:
        if len(argv) == 4 and argv[1] == "extract":
            examples = parse(argv[2])
            if not examples:
                raise ManualError(f"{argv[2]}: no example found")
            os.makedirs(argv[3], exist_ok=True)
            write_files(examples, argv[3])
            print(f"{len(examples)} examples written to {argv[3]}")
            return 0
        if len(argv) >= 5 and argv[1] == "check":
            return check(argv[2], argv[3], argv[4], argv[5:])
    except (ManualError, OSError) as error:
        print(f"manual_examples: {error}")
        return 1
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
