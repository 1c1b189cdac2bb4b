~~ TRUNC takes one or two arguments.
say TRUNC()
