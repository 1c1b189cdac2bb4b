~~ POWER takes exactly two arguments.
say POWER(2)
