#!/usr/bin/env python3
"""Runs the command lines the documents show, so none of them goes stale.

Takes every line that runs quern from the README's `sh` blocks and from the
manual page's examples (.EX to .EE, roff escapes undone), puts the built
program in the place of `quern` and `./build/quern`, and runs it with the
shell in the source tree. Each must end with status 0, write nothing to
standard error and print something. Lines that build or name a path of a
reader's own (`path/to/script.rex`) are not commands of this kind: only
lines whose first word, or whose word after a `|`, is quern are taken.

    doc_commands.py SOURCE_DIR QUERN README.md docs/quern.1 ...
"""
import os
import re
import subprocess
import sys

QUERN_WORD = re.compile(r"(^|\|\s*)(\./build/quern|quern)(?=\s)")


def markdown_commands(text):
    commands, inside = [], False
    for line in text.split("\n"):
        if line.startswith("```"):
            inside = line.strip() == "```sh"
            continue
        if inside:
            commands.append(line)
    return commands


def roff_commands(text):
    commands, inside = [], False
    for line in text.split("\n"):
        if line.startswith(".EX"):
            inside = True
        elif line.startswith(".EE"):
            inside = False
        elif inside:
            line = line.replace("\\(aq", "'").replace("\\-", "-").replace("\\en", "\\n").replace("\\e", "\\")
            commands.append(line)
    return commands


def main(argv):
    if len(argv) < 4:
        print(__doc__)
        return 2
    source, quern, documents = argv[1], os.path.abspath(argv[2]), argv[3:]
    failures, count = 0, 0
    for document in documents:
        text = open(os.path.join(source, document), encoding="utf-8").read()
        lines = roff_commands(text) if document.endswith(".1") else markdown_commands(text)
        for line in lines:
            if not QUERN_WORD.search(line):
                continue
            command = QUERN_WORD.sub(lambda m: m.group(1) + quern, line)
            count += 1
            run = subprocess.run(["sh", "-c", command], cwd=source, capture_output=True, timeout=60,
                                 stdin=subprocess.DEVNULL)
            if run.returncode != 0 or run.stderr or not run.stdout:
                failures += 1
                print(f"FAIL {document}: {line}\n  status {run.returncode}; stderr: {run.stderr!r}; "
                      f"stdout: {run.stdout[-300:]!r}")
            else:
                print(f"ok   {document}: {line}")
    print(f"documented commands: {count - failures} passed, {failures} failed")
    return 1 if failures or count == 0 else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
