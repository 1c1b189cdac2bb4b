~~ FUZZ takes no argument.
say FUZZ(0)
