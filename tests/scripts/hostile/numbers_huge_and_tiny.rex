say 1E999
say -1E999
say 1E-999
say -0
say 5E-324
say 1.797693134E308
say 99999999999.6
say 0.000001 0.0000001
say 1E308 + 1E308
say -1E308 * 10
numeric digits 127
say 1E120
numeric digits 9
pull a, b, c
say a b c
say 1E308 * 10
say 'never'
