/* Calls whose callee or arguments go wrong on a later pass: a missing
   argument, no return value, an unknown procedure, a built-in refusing. */
do k = 1 to 3
  say 'pass' k
  say two(k, 5)
  if k = 2 then say two(k)
end
exit

two: procedure
  arg a, b
  if a = 3 then return
  return a + b
