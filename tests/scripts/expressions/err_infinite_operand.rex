inf = 0 ** -1
SAY inf + 1 (inf - 1)
y = inf % 2
