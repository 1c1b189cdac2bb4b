say f(1, 2, 3, 4) max(1, 2, 3, 4) host_add(1, 2)
f(1, 2, 3, 4)
exit
f: procedure
arg a, b, c, d
return a + b + c + d
