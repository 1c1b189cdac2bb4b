SAY 'q' 1 % 0
