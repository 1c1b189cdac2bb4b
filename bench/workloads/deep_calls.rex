/* Procedure calls four deep: 25000 calls of a procedure that calls the
   next, each taking an argument and giving back a value. */
total = 0
do i = 1 to 25000
  total = total + first(i // 10)
end
say total
exit

first: procedure
  arg x
  return second(x + 1) + 1

second: procedure
  arg x
  return third(x * 2) + 1

third: procedure
  arg x
  return fourth(x - 1) + 1

fourth: procedure
  arg x
  return x * x
