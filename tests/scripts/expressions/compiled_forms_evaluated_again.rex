/* The same expressions and assignments evaluated at every pass of a loop,
   with values that change from pass to pass: every operator, signs,
   parentheses and built-in calls in assignments, SAY items, RETURN and
   arguments, each time the same result. */
total = 0
do i = 0 to 6
  x = (i + 1) * 2 - i ** 2 / 4
  y = -i + +3 // 2 - -(i % 3)
  z = abs(i - 3) + max(i, 2, 5 - i) * min(i, 1) + sign(2 - i)
  total = total + x * y - z
  say i x y z total trunc(sqrt(i * 7) * 100) / 100 format(i / 3, 2) bitand(i, 5) - bitxor(i, 3)
  say twice(i + 1) twice(abs(-i) * 2) power(2, i) - 1
  say random(1, 1) + i i random(5, 5) * 2
end
say 'total' total
exit
twice: procedure
  arg n
  return n * 2 + 0
