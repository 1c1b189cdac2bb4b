SAY 'calling'
x = F()
F:
SAY 'in F'
RETURN
