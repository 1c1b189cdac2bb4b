say f(1)
f: procedure
arg a, b
return a
