say f()
F: return 'x
