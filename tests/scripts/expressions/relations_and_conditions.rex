SAY (0 & 1 | 1) (1 | 0 & 0) (0 && 1 & 1) (1 & 1 && 1 | 0)
SAY (1 && 1 & 0) (0 & 1 && 1) (1 && 1 | 1) (1 | 1 && 1) (1 && 1 & 0 | 1 && 0)
SAY (0 | 0 | 0 & 1 && 1 | 0) (0 && 1 | 0 & 0)
SAY (1 < 2 | 5 > 9 & 0) (1 = 1 & 2 = 2) (5 & 2) (0.5 | 0) ((1 | 0) & 0)
SAY (2.5) (1 < 2) + (2 < 1) ((2 < 3) + 1) (3 >= 3) (3 <= 2) (4 /= 4) (4 /= 5)
IF 0 & 1 | 1 THEN SAY 'condition 0 & 1 | 1 is true'
IF 1 | 0 & 0 THEN SAY 'condition 1 | 0 & 0 is true'
IF 1 | 1 && 1 THEN SAY 'wrong: | and && group to the left'
IF 1 && 1 | 1 THEN SAY 'condition 1 && 1 | 1 is true'
IF 0 && 1 & 1 THEN SAY 'condition 0 && 1 & 1 is true'
IF 1 & 1 && 1 | 0 THEN SAY 'wrong: & binds tighter'
IF 0.5 THEN SAY '0.5 is true'
IF \ 2 = 1 THEN SAY 'not 2 = 1'
IF \\ 3 THEN SAY 'double not is truth'
IF \\ 0 THEN SAY 'wrong: double not of 0'
IF \ 0 & 1 THEN SAY 'not 0 and 1'
IF 1 = 1 & 2 > 1 THEN SAY 'comparisons bind tighter'
IF 0 THEN SAY 'wrong: 0 is false'
A = 3
IF \ A = 1 THEN SAY 'A is not 1'
IF A /= 1 THEN SAY 'A /= 1'
IF 2 = 2.0 THEN SAY '2 = 2.0'
IF 0.1 + 0.2 = 0.3 THEN SAY 'wrong: comparisons are exact'
