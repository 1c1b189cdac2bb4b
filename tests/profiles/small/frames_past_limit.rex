say f(1)
exit
f: procedure
arg n
if n = 3 then return n
return f(n + 1)
