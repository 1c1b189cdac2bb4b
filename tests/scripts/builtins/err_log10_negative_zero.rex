~~ Negative zero is not positive.
say 'LOG10(1E-300)' LOG10(1E-300)
say LOG10(-0)
