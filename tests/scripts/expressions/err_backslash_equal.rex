A = 2
IF A \= 1 THEN SAY 'x'
