~~ TRUNC takes 0 to 16 places.
say 'TRUNC(2.789, -0)' TRUNC(2.789, -0)
say TRUNC(2.789, -1)
