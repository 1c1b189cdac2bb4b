~~ FORMAT takes one or two arguments.
say FORMAT(1, 2, 3)
