/* A first quern script: variables, arithmetic, SAY and built-ins. */
radius = 2.5
area = PI() * radius ** 2
~~ PI() and the other mathematical functions give 6 decimal places, so the
~~ area is only good to a few places: FORMAT rounds it to two.
say 'A circle of radius' radius 'has an area of about' FORMAT(area, 2)
say 'The square root of 2 is about' SQRT(2)
say '1/3 with nine digits:' 1/3
