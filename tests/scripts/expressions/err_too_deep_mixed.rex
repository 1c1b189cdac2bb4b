SAY -(-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F((-ABS(F(7)))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))
F:
ARG v
RETURN v
