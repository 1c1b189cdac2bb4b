~~ The logarithm needs a positive argument.
say LOG(-1)
