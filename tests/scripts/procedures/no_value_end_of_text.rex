say 'a' f()
f:
nop
