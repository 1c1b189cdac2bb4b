/* A built-in in a SAY item that took its argument on earlier passes
   refuses it on a later one. */
do i = 2 to -1 by -1
  say 'root' i trunc(sqrt(i) * 1000) + 1
end
