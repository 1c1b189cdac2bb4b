x = 1 y = 2
SAY x y
z = z + 5
SAY z
Count = 3
SAY count COUNT
w = 1 + 2 * 3 - 4 / 2
SAY w
'a string line does nothing'
"so does this one" SAY 'after a string'
v = -0
SAY v
