/* An assignment that held on earlier passes fails on a later one: the
   error is reported where its operator stands, as on any pass. */
do i = 2 to 0 by -1
  x = i + 6 // i * 2
  say 'pass' i x
end
