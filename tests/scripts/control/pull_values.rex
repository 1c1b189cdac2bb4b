~~ PULL reads one line per statement and writes no prompt. Values are
~~ separated by blanks, tabs and commas, or by nothing where a number ends.
pull a, b
say a b
pull a
say a
pull a, b
say a b
pull a, b, c
say a b c
pull a, b
say a b
pull x
pull y
say x y
pull z
say z
pull q
say q
