~~ A line of exactly 255 characters is read whole and its line end (LF or
~~ CR LF) is taken with it; a longer line arrives in pieces.
pull a, b
pull c
say a b c
pull a, b
pull c
say a b c
pull a, b
pull c
say a b c
pull a, b
pull c
pull d
say a b c d
