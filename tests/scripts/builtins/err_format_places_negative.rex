~~ FORMAT takes 0 to 16 places.
say 'FORMAT(2.5, -0)' FORMAT(2.5, -0)
say FORMAT(1, -1)
