say f(1)
exit
f: procedure
arg n
if n = 2 then return n
return f(n + 1)
