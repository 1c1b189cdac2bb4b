nan = (0 ** -1) - (0 ** -1)
SAY 'nan is' nan
y = 1 % nan
