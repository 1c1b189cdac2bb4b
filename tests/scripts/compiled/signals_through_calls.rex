/* A LEAVE left by a callee that finds no loop of its own reaches the
   caller's loop; a RETURN inside loops ends the procedure. */
do k = 1 to 5
  stray(k)
  say 'after call' k
end
say first(4)
exit

stray: procedure
  arg k
  if k = 2 then leave
  return
end

first: procedure
  arg n
  do i = 1 to 10
    do j = 1 to 10
      if i * j = n then return i j
    end
  end
  return 0
