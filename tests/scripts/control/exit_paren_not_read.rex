exit (2)
