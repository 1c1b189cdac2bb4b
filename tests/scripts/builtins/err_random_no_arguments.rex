~~ RANDOM takes one or two bounds.
say RANDOM()
