/* A PROCEDURE called twice whose condition reads, on the second call, a
   variable only the first call created. */
f(1)
f(2)
exit
f: procedure
  arg n
  if n = 1 then x = 7
  if x > n then say 'call' n 'x greater'
  return
