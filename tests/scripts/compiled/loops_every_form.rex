/* Every form of DO, with LEAVE and ITERATE by name and without, TO, BY and
   FOR in every order, a BY of 0, WHILE and UNTIL tails. */
do i = 1 to 10 by 3
  say 'by' i
end
do i = 5 by -2 for 3
  say 'for' i
end
do i = 1 to 3 by 0 for 2
  say 'by zero' i
end
do 3
  say 'count'
end
do i = 1 until i >= 3
  say 'until tail' i
end
do i = 1 to 5 while i < 3
  say 'while tail' i
end
do i = 1 to 3
  do j = 1 to 3
    if j = 2 then iterate i
    if i = 3 then leave i
    say 'nested' i j
  end
end
n = 0
do forever
  n = n + 1
  if n > 2 then leave
end
say 'forever' n
do i = 1 to 2
  do
    if i = 1 then iterate
    say 'inner block' i
  end
end
do while n > 0
  n = n - 1
  select
    when n = 1 then leave
    when n = 1 then say 'never'
    otherwise say 'n' n
  end
  say 'after select' n
end
say 'end' i n
