say 'a'
p()
p:
say 'in p'
x = 1 / 0 + 2
