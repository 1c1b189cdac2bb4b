say f()
F: return 1 +