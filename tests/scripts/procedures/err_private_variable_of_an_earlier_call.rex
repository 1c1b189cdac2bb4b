/* Each call of a PROCEDURE starts with no variables: on the second call X,
   which only the first call created, does not exist. */
f(1)
f(2)
exit
f: procedure
  arg n
  if n = 1 then x = 7
  say 'call' n 'x is' x
  return
