~~ SIGN takes exactly one argument.
say SIGN()
