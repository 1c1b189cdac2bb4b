~~ LEAVE and ITERATE, with and without a loop name, through nested loops,
~~ simple blocks, IF and SELECT.
do i = 1 to 3
  do j = 1 to 3
    if j = 2 then leave i
    say 'leave i:' i j
  end
end
say 'after LEAVE I:' i j
do i = 1 to 3
  do j = 1 to 3
    if j = 2 then iterate i
    say 'iterate i:' i j
  end
end
say 'after ITERATE I:' i j
do i = 1 to 3
  do j = 1 to 3
    if j = 2 then leave
    say 'unnamed:' i j
  end
end
say 'after unnamed LEAVE:' i j
do i = 1 to 2
  do 3
    do
      leave i
    end
    say 'no'
  end
  say 'no'
end
say 'through DO 3 and a block:' i
do i = 1 to 3
  do
    if i = 2 then leave
    say 'block' i
  end
end
say 'LEAVE in a simple block ends the loop:' i
do i = 1 to 4
  select
    when i // 2 = 0 then iterate i
    otherwise nop
  end
  say 'odd' i
end
say 'after ITERATE in SELECT:' i
n = 0
do forever
  n = n + 1
  do k = 1 to 5
    if k = n then iterate
    if k > 2 then leave
  end
  if n = 3 then leave
  say 'forever' n k
end
say 'after FOREVER:' n
do i = 1 to 2
  do j = 1 to 2
    do k = 1 to 2
      if k = 2 then iterate j
      say 'deep' i j k
    end
  end
end
x = 0
do while x < 4
  x = x + 1
  if x = 2 then iterate
  say 'while iterate' x
end
do i = 1 to 5 until i >= 3
  if i = 2 then iterate
  say 'until iterate' i
end
say 'after UNTIL tail:' i
say 'done'
