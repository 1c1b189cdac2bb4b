/* A variable that exists on the first calls only. */
do k = 1 to 4
  say k look(k)
end
exit

look: procedure
  arg k
  if k < 3 then there = k * 10
  return there + 1
