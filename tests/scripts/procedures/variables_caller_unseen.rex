y = 1
p()
p: procedure
say 'in p'
say y
