~~ TRUNC takes 0 to 16 places.
say 'TRUNC(2.789, 16)' TRUNC(2.789, 16)
say TRUNC(2.789, 17)
