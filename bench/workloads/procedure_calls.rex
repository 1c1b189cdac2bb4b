/* Procedure calls inside expressions: 100000 calls of a PROCEDURE that
   takes two arguments with ARG and gives a value back with RETURN. */
total = 0
do i = 1 to 100000
  total = total + weigh(i // 100, 3)
end
say total
exit

weigh: procedure
  arg n, k
  return n * k + 1
