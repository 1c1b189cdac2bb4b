/* A condition that held on earlier passes fails on a later one: the error
   is reported where the condition stands, as on any pass. */
do i = 2 to 0 by -1
  say 'pass' i
  if 6 // i = 0 & i > 0 then say 'divides'
end
