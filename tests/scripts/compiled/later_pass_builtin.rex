/* A built-in that refuses its argument on a later pass, inside a WHILE
   condition re-read at every test. */
k = 3
do while sqrt(k) >= 0
  say k sqrt(k)
  k = k - 1
end
