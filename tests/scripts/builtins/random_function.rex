/* RANDOM draws whole numbers from the lower bound (0 when only one bound is
   given) to the upper one. Properties are checked here (random_sequence
   pins the sequence itself): range, wholeness, every value reached (each
   value found sets one bit of SEEN). */
outside = 0
seen = 0
do i = 1 to 300
  r = RANDOM(1, 6)
  if (r < 1) | (r > 6) | (TRUNC(r) /= r) then outside = outside + 1
  else seen = BITOR(seen, POWER(2, r - 1))
end
say 'RANDOM(1, 6) outside:' outside 'seen:' seen
seen = 0
do i = 1 to 300
  r = RANDOM(-3, 3)
  if (r < -3) | (r > 3) | (TRUNC(r) /= r) then outside = outside + 1
  else seen = BITOR(seen, POWER(2, r + 3))
end
say 'RANDOM(-3, 3) outside:' outside 'seen:' seen
seen = 0
do i = 1 to 300
  r = RANDOM(5)
  if (r < 0) | (r > 5) | (TRUNC(r) /= r) then outside = outside + 1
  else seen = BITOR(seen, POWER(2, r))
end
say 'RANDOM(5) outside:' outside 'seen:' seen
~~ A span of 2 ** 32 - 1 is the widest allowed.
do i = 1 to 100
  r = RANDOM(-2147483648, 2147483646)
  if (r < -2147483648) | (r > 2147483646) | (TRUNC(r) /= r) then outside = outside + 1
  r = RANDOM(0, 4294967294)
  if (r < 0) | (r > 4294967294) | (TRUNC(r) /= r) then outside = outside + 1
  if RANDOM(0) /= 0 then outside = outside + 1
  if RANDOM(5, 5) /= 5 then outside = outside + 1
  if RANDOM(-7, -7) /= -7 then outside = outside + 1
end
say 'wide and single-value ranges outside:' outside
say 'RANDOM(1E20, 1E20)' RANDOM(1E20, 1E20) 'RANDOM(-0, 0)' RANDOM(-0, 0)
