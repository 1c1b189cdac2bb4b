~~ PI takes no argument.
say PI(1)
