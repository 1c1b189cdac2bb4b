x = 5
SAY 'before' x / 1
SAY x / 0
