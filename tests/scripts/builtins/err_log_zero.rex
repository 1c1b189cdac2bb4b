~~ The logarithm needs a positive argument.
say 'LOG(1E-300)' LOG(1E-300)
say LOG(0)
