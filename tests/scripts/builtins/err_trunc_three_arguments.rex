~~ TRUNC takes one or two arguments.
say TRUNC(1, 2, 3)
