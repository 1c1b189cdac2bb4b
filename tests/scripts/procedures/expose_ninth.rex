say 'a'
p()
p: procedure expose a b c d e f g h i
say 'no'
