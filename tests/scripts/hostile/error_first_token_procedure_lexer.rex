say f()
F: ?
