x = 4
exit x + 1
