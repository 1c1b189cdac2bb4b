x = 1 +
SAY 'not reached'
