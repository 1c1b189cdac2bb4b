A = 2
SAY F((A > 1)) F((A < 1)) F (7) SQRT (16) (PI() > 3) PI()
SAY SUM4(1, 2, 3, 4) MAX(1, 2, 3, 4) SUM4(F(1), F(2) * 10, 100, 1000)
F:
ARG v
RETURN v
SUM4:
ARG p, q, r, s
RETURN p + q + r + s
