trace = 0
IF F(0) & G(1) THEN SAY 'wrong: 0 & 1'
SAY 'and:' trace
trace = 0
IF G(1) | F(0) THEN SAY 'or is true'
SAY 'or:' trace
trace = 0
SAY (F(0) & G(1) | F(1)) trace
trace = 0
x = G(5) - F(3)
SAY x trace
a = 1
SAY a + BUMP() (BUMP() + a)
F:
ARG v
trace = trace * 10 + 1
RETURN v
G:
ARG v
trace = trace * 10 + 2
RETURN v
BUMP:
a = a * 10
RETURN 0
