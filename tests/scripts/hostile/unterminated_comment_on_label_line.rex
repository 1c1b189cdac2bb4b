say f()
F: /* open
return 1
