pull a, b
