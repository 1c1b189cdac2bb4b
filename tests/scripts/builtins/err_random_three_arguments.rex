~~ RANDOM takes one or two bounds.
say RANDOM(1, 2, 3)
