/* NUMERIC DIGITS with a value that fails on a later pass, and EXIT with a
   value computed in a loop. */
do k = 3 to 0 by -1
  numeric digits 12 / k
  say k 2 / 3
end
