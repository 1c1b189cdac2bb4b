/* The same conditions evaluated at every pass of a loop, with outcomes
   that change from pass to pass: every operator of a condition, and
   parentheses, each time the same result. */
do i = 0 to 6
  if i > 2 & i // 2 = 0 then say i 'and'
  if i < 1 | i = 4 then say i 'or'
  if i >= 3 && i <= 4 then say i 'xor'
  if \i = 3 then nop
  else say i 'not'
  if \\i = 5 then say i 'not not'
  if (i + 1) * 2 /= 6 & i ** 2 < 20 then say i 'arithmetic'
  if i % 4 = 1 | i / 4 = 1.5 & i - 1 > 4 then say i 'mixed'
  if i then say i 'truth'
  select
    when i // 3 = 0 then say i 'when 1'
    when i - 4 = 0 | i = 1 then say i 'when 2'
    otherwise say i 'otherwise'
  end
end
n = 0
do while n < 3
  n = n + 1
end
do until n * 2 > 11
  n = n + 1
end
say 'n' n
