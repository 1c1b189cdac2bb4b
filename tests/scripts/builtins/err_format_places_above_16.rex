~~ FORMAT takes 0 to 16 places, checked before they are made whole.
say 'FORMAT(2.5, 16)' FORMAT(2.5, 16)
say FORMAT(1, 16.5)
