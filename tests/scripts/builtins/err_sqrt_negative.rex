~~ A negative argument is outside the domain; negative zero is not.
say 'SQRT(-0)' SQRT(-0)
say SQRT(-1)
