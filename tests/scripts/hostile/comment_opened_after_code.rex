say 1 /* open
say 2
*/ say 3
