/* A first quern script: variables, arithmetic, SAY and a built-in. */
radius = 2.5
area = PI() * radius ** 2
say 'A circle of radius' radius 'has an area of' area
say 'The square root of 2 is about' SQRT(2)
say '1/3 with nine digits:' 1/3
