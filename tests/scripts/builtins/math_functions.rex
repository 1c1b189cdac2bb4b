/* The fifteen mathematical functions: results rounded to 6 places (shown
   with 16 digits so that the rounding is visible), angles in radians. */
numeric digits 16
say 'SQRT(2)' SQRT(2)
say 'SQRT(0)' SQRT(0) 'SQRT(-0)' SQRT(-0)
say 'SQRT(1E-14)' SQRT(1E-14)
say 'SQRT(1E999)' SQRT(1E999)
say 'EXP(1)' EXP(1) 'EXP(0)' EXP(0)
say 'EXP(-20)' EXP(-20)
say 'EXP(1000)' EXP(1000) 'EXP(-1E999)' EXP(-1E999)
say 'LOG(1)' LOG(1) 'LOG(10)' LOG(10) 'LOG(1E999)' LOG(1E999)
say 'LOG10(1000)' LOG10(1000) 'LOG10(2)' LOG10(2) 'LOG10(0.001)' LOG10(0.001)
say 'SINH(1)' SINH(1) 'SINH(-1000)' SINH(-1000)
say 'COSH(1)' COSH(1) 'COSH(0)' COSH(0) 'COSH(-1000)' COSH(-1000)
say 'TANH(1)' TANH(1) 'TANH(-100)' TANH(-100)
say 'POWER(2, 10)' POWER(2, 10) 'POWER(2, 0.5)' POWER(2, 0.5)
say 'POWER(-2, 3)' POWER(-2, 3) 'POWER(2, -2)' POWER(2, -2)
say 'POWER(0, 0)' POWER(0, 0) 'POWER(0, -1)' POWER(0, -1)
say 'POWER(2, -20)' POWER(2, -20) 'POWER(2, -21)' POWER(2, -21)
say 'SIN(0)' SIN(0) 'SIN(PI())' SIN(PI()) 'SIN(PI() / 2)' SIN(PI() / 2)
~~ PI() is slightly above pi, so SIN(PI()) rounds to a negative zero
say 'POWER(SIN(PI()), -1)' POWER(SIN(PI()), -1)
say 'COS(0)' COS(0) 'COS(PI())' COS(PI())
say 'TAN(1)' TAN(1) 'TAN(-1)' TAN(-1)
say 'COTAN(1)' COTAN(1) 'COTAN(PI() / 4)' COTAN(PI() / 4)
say 'ARCSIN(1)' ARCSIN(1) 'ARCSIN(-1)' ARCSIN(-1) 'ARCSIN(0.5)' ARCSIN(0.5)
say 'ARCCOS(1)' ARCCOS(1) 'ARCCOS(-1)' ARCCOS(-1) 'ARCCOS(0)' ARCCOS(0)
say 'ARCTAN(1)' ARCTAN(1) 'ARCTAN(-1E999)' ARCTAN(-1E999)
~~ Results too large to scale by a million are already whole and kept.
numeric digits 9
say 'POWER(10, 303)' POWER(10, 303) 'EXP(700)' EXP(700)
say 'POWER(-10, 305)' POWER(-10, 305) 'SINH(-700)' SINH(-700)
~~ POWER follows pow for NaN arguments; only a NaN result is refused.
nan = (-8) ** (1 / 3)
say 'POWER(1, NaN)' POWER(1, nan) 'POWER(NaN, 0)' POWER(nan, 0)
