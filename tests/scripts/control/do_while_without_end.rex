x = 0
do while x < 2
  x = x + 1
  say x
