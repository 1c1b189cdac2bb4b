~~ The first pass of DO UNTIL is not tested, so the extra text is found at
~~ the first test.
x = 0
do until x > 1 x = x + 1
  say 'pass'
end
