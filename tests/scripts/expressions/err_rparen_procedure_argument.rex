A = 2
SAY F(A > 1)
F:
ARG v
RETURN v
