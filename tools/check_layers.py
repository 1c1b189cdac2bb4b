#!/usr/bin/env python3
"""The layer rule: each folder of src/ includes only the folders below it.

    base  <  library  <  lex  <  text  <  interp      (the core)
    host  uses the public header quern.h and its own files alone

A quoted include "folder/file.h" names the folder it comes from; an include
of a file beside it names none. Prints every include that breaks the rule
and exits 1 when there is one.
Usage: check_layers.py [SRC_DIR]   (default: src beside this tool's folder)"""
import os
import re
import sys

CORE = ['base', 'library', 'lex', 'text', 'interp']
ALLOWED = {layer: set(CORE[:i + 1]) for i, layer in enumerate(CORE)}
ALLOWED['host'] = {'host'}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'src')
    faults, files = [], 0
    for folder in sorted(os.listdir(src)):
        if not os.path.isdir(os.path.join(src, folder)):
            continue
        if folder not in ALLOWED:
            faults.append('%s: a folder the layer rule does not know (add it to tools/check_layers.py)' % folder)
            continue
        for directory, _, names in os.walk(os.path.join(src, folder)):
            for name in sorted(names):
                if not name.endswith(('.h', '.cpp')):
                    continue
                files += 1
                path = os.path.join(directory, name)
                text = open(path, encoding='utf-8', errors='replace').read()
                for included in INCLUDE.findall(text):
                    if '/' not in included:
                        continue  # beside it, or the public header
                    there = included.split('/')[0]
                    if there not in ALLOWED[folder]:
                        faults.append('%s includes "%s": %s may use only %s' % (
                            os.path.relpath(path, src), included, folder, ', '.join(sorted(ALLOWED[folder]))))
    for fault in faults:
        print(fault)
    print('%d files, %s' % (files, 'the layer rule holds' if not faults else '%d includes break it' % len(faults)))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
