SAY
SAY 'A'   'B'
SAY 'X =' 2 * 3
SAY (1 = 1) (1 = 2)
SAY 1/3
SAY 1 -2
SAY 'a'-2
SAY 1 2 3
x = 5
SAY x'units' "double" 'single'
SAY '' 'x'
SAY ''
SAY SQRT(16) ABS(-3)
SAY 1E9 1234567890 0.0000001 (-0)
SAY 'The quick brown fox jumps over the lazy dog. The quick brown fox jumps over the lazy dog. The quick brown fox jumps over the lazy dog. The quick brown fox jumps over the lazy dog. The quick brown fox jumps over the lazy dog. The quick brown fox jump'
SAY 'end'