~~ With one bound the lower bound is 0.
say RANDOM(-1)
