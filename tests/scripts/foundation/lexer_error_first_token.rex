! say 1
