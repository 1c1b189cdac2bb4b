say 'a'
x = nothere(1) + 1
