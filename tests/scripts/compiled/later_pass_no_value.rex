/* A function call whose procedure gives no value on its third call. */
do k = 1 to 4
  say k value(k)
end
exit

value: procedure
  arg k
  if k = 3 then return
  return k
