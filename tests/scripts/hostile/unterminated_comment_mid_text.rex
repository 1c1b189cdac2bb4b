say 1
/* open
say 2
