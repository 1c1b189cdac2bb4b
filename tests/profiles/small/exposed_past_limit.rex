e1 = 1
e2 = 2
e3 = 3
e4 = 4
e5 = 5
say 'a'
p()
exit
p: procedure expose e1 e2 e3 e4 e5
say 'no'
