)
say 1
