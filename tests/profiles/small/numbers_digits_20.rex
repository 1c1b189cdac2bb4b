numeric digits 20
say 1 / 3
say 2 / 3
say 0.1 + 0.2
say 22 / 7
say 1E19 / 7
say 0.0000019 / 1.1
say 1E21 / 7
