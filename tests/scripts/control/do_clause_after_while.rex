x = 0
do while x < 2 say x
  x = x + 1
end
