~~ MAX needs at least one argument.
say MAX()
