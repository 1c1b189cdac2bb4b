SAY 1 = 1
