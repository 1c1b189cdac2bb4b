say 1
say 2
/* never closed
say 3
