f(1)
x = f(1)
f:
return
