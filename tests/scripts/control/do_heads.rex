~~ Every DO head, and the control variable's value after each way of ending.
do
  say 'simple block'
end
do i = 1 to 3
  say 'to' i
end
say 'after TO:' i
do i = 5 to 1
  say 'no'
end
say 'not started:' i
do i = 3 to 1 by -1
  say 'down' i
end
say 'after BY -1:' i
do i = 1 to 3 by 0
  say 'by 0:' i
end
say 'after BY 0:' i
do i = 1 for 3
  say 'for' i
end
say 'after FOR:' i
do i = 1 by 2 to 6
  say 'by before to' i
end
say 'after BY TO:' i
do i = 10 for 2 by -3 to 0
  say 'for by to' i
end
say 'after FOR BY TO:' i
do i = 1 to 5 until i = 3
  say 'until tail' i
end
say 'after UNTIL tail:' i
do i = 1 by 2 while i < 6
  say 'while tail' i
end
say 'after WHILE tail:' i
do i = 1 to 10 while i < 3
  say 'to while' i
end
say 'after TO WHILE:' i
do i = 1 to 3 while 0
  say 'no'
end
say 'WHILE false at entry:' i
do i = 5 to 1 while 1 / 0
  say 'no'
end
say 'limit passed, WHILE tail not read:' i
do i = 1 to 10
  say 'assigned in body' i
  i = i * 2
end
say 'after assignments:' i
do i = 1
  if i > 3 then leave
  say 'open' i
end
say 'after LEAVE:' i
do 3
  say 'three'
end
n = 0
do 2.5
  n = n + 1
end
say 'DO 2.5 passes:' n
do 0
  say 'no'
end
do -1
  say 'no'
end
do 0 while 1 / 0
  say 'no'
end
n = 0
do 2 to 5 by 3
  n = n + 1
end
say 'DO 2 TO 5 BY 3 passes:' n
x = 3
do while x < 3
  say 'no'
end
x = 0
do while x < 3
  x = x + 1
  say 'while' x
end
x = 1
do until x
  say 'until runs once'
end
do until x >= 3
  x = x + 1
  say 'until' x
end
n = 0
do forever
  n = n + 1
  if n = 3 then leave
  say 'forever' n
end
say 'after FOREVER:' n
do i = 1 to 2
  do j = 1 to 2
    say 'nested' i j
  end
end
say 'nested ends:' i j
