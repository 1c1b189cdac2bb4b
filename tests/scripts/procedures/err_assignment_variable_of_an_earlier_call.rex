/* A PROCEDURE called three times whose assignment reads, on the third
   call, a variable only the earlier calls created; its target is made
   before the value fails. */
f(1)
f(2)
f(3)
exit
f: procedure
  arg n
  if n < 3 then x = 7
  sum = n * 2 + x
  say 'call' n 'sum' sum
  return
