SAY 'A', 'B'
