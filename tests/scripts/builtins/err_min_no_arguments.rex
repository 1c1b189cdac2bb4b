~~ MIN needs at least one argument.
say MIN()
