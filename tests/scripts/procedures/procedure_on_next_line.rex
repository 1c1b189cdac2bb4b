x = 1
p()
p:
procedure
