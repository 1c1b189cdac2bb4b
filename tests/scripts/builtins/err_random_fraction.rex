~~ Bounds are whole numbers.
say 'RANDOM(3, 3)' RANDOM(3, 3)
say RANDOM(1.5)
