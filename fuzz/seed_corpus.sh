#!/usr/bin/env bash
# Fills the fuzzers' seed corpora from the project's own scripts:
#   fuzz/seed_corpus.sh OUT_DIR
# makes OUT_DIR/script (every tests/scripts/**/*.rex and examples/*.rex, each
# followed by its NAME.in as standard input when there is one) and
# OUT_DIR/number_format (doubles of interest, 8 bytes each, plus a cut size).
# The corpora are generated, never committed.
set -euo pipefail

out=${1:?usage: fuzz/seed_corpus.sh OUT_DIR}
mkdir -p "$out/script" "$out/number_format"
out=$(cd "$out" && pwd)
cd "$(dirname "$0")/.."

separator=$'\n#STDIN#\n'   # must match script_fuzzer.cpp
n=0
while IFS= read -r -d '' script; do
  n=$((n + 1))
  seed="$out/script/seed_$(printf %04d "$n")"
  cat "$script" >"$seed"
  input="${script%.rex}.in"
  if [ -f "$input" ]; then
    printf '%s' "$separator" >>"$seed"
    cat "$input" >>"$seed"
  fi
done < <(find tests/scripts examples -name '*.rex' -print0 | sort -z)

# Conditions, expressions and assignments met again at every pass of a
# loop, each failing on a later pass at another operator's place (a zero
# divisor, a variable that is not there yet, a built-in refusing its
# argument), at every position of a chain of operators, in an IF, an
# assignment, SAY items, a RETURN value and arguments, with signs and
# built-in calls, so the differential fuzzer compares compiled forms with
# the same code read from its tokens.
python3 - "$out/script" <<'PY'
import os, sys
operators = ["+", "-", "*", "/", "%", "//", "**"]
comparisons = ["=", "/=", "<", "<=", ">", ">="]
logic = ["&", "|", "&&"]
divisions = ["/", "//", "%"]
twice = "twice: procedure\n  arg n\n  return n * 2\n"

def loop_script(statement):
    return ("a = 2\nb = 3\nc = 5\nd = -7\n"
            "do k = 1 to 5\n"
            "  %s\n"
            "end\n"
            "exit\n" % statement) + twice

# A procedure's own variable, there only on its first calls.
def procedure_script(statement, returned):
    return ("do k = 1 to 5\n"
            "  say k test(k)\n"
            "end\n"
            "exit\n"
            "test: procedure\n"
            "  arg k\n"
            "  a = 2\n  b = 3\n  c = 5\n  d = -7\n"
            "  if k < 4 then late = 1\n"
            "  %s\n"
            "  return %s\n" % (statement, returned)) + twice

# A chain of three operators over four terms with the fault at `place`.
def chain(terms, op, fault, place, n):
    ops = [op, op, op]
    if fault == "divisor":
        ops[place % 3] = divisions[n % len(divisions)]
        terms[place % 3 + 1] = "(k - 3)"
    elif fault == "unknown":
        terms[place] = "late"
    else:
        terms[place] = "sqrt(3 - k)"
    return terms[0] + "".join(" %s %s" % (o, t) for o, t in zip(ops, terms[1:]))

def write(name, script):
    with open(os.path.join(sys.argv[1], name), "w") as f:
        f.write(script)

n = 0
for fault in ("divisor", "unknown"):
    for place in range(3 if fault == "divisor" else 4):
        for op in operators:
            expression = chain(["a", "(b + 1)", "c", "d"], op, fault, place, n)
            condition = "(%s) %s 1 %s \\k = 2" % (expression, comparisons[n % len(comparisons)], logic[n % len(logic)])
            if fault == "divisor":
                script = loop_script("if %s then say k 'yes'\n  else say k 'no'" % condition)
            else:
                script = procedure_script("if %s then return 1" % condition, "0")
            write("condition_%03d" % n, script)
            n += 1

places = ["x = %s\n  say k x", "say k %s 'end'", "say k twice(%s)", "say k abs(%s) max(1, %s)"]
n = 0
for fault in ("divisor", "unknown", "builtin"):
    for place in range(4):
        for op in operators:
            expression = chain(["a", "-(b + 1)", "c", "abs(d)"], op, fault, place, n)
            statement = places[n % len(places)].replace("%s", expression)
            if fault == "unknown":
                script = procedure_script(statement, expression)
            else:
                script = loop_script(statement)
            write("expression_%03d" % n, script)
            n += 1
PY
# Little-endian doubles: zeros, ones, powers of ten at the plain/exponential
# borders, rounding carries, the extremes and subnormals, NaN and infinities.
python3 - "$out/number_format" <<'PY'
import struct, sys, os
values = [0.0, -0.0, 1.0, -1.0, 1/3, 2/3, 0.1 + 0.2, 12345.678, 123456789.0, 1234567890.0,
          1e9, 1e-6, 1e-7, 9.5e-7, 999999999.9, 99999999999.6, 9.96, 6.02214076e23,
          0.000000015, 314159.265358979, 1e120, 1e200, 1.7976931348623157e308,
          2.2250738585072014e-308, 5e-324, 1e-320, float('inf'), float('-inf'), float('nan'),
          -float('nan'), 4503599627370496.0, 0.5, 999.5, 999999.5]
for i, v in enumerate(values):
    with open(os.path.join(sys.argv[1], "seed_%02d" % i), "wb") as f:
        f.write(struct.pack("<d", v) + bytes([i * 7 % 101]))
PY
# Number texts of every shape the conversion takes: decimal, exponents at
# both ends, halfway cases, hexadecimal, infinities and NaN, partial forms.
mkdir -p "$out/text_to_double"
i=0
for text in "0" "-0.0" "1e308" "1.8e308" "4.9e-324" "2.4703282292062327e-324" "2.2250738585072011e-308" \
    "9007199254740993" "0.1" "123456789012345678901234567890e-40" "0x1.fffffffffffffp1023" "0x1p-1074" \
    "  -0X.8P+3" "inf" "-Infinity" "nan(abc_1)" "nan(" "1e" "1e+" "0x" ".5" "+." "1,2"; do
  printf '%s' "$text" >"$out/text_to_double/seed_$i"
  i=$((i + 1))
done
echo "seeded $n scripts into $out/script, $(ls "$out/number_format" | wc -l) numbers into $out/number_format, $i texts into $out/text_to_double"
