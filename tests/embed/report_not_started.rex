say 1
f:
F:
