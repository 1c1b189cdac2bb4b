say 'one'
x = 1 + 2 @ 3
