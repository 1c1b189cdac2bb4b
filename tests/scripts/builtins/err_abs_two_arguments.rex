~~ ABS takes exactly one argument.
say ABS(1, 2)
