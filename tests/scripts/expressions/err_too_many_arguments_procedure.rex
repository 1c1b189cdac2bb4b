x = F(1, 2, 3, 4, 5)
F:
RETURN 0
