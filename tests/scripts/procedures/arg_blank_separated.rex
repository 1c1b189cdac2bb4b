say f(1, 2)
f: procedure
arg a b
return a
