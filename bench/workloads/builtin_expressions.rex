/* Expressions with built-in calls: whole-number built-ins in every pass
   of a loop. */
s = 0
do i = 1 to 100000
  s = s + max(i // 7, 3) + abs(500 - i // 1000) + trunc(i / 3) + min(i // 5, 2) + sign(i - 50000)
end
say s
exit
