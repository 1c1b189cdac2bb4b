~~ A call as a statement to a procedure that returns a value: the value is
~~ dropped and the caller goes on; the same procedure also gives its value
~~ in an expression.
five(1)
say 'after the call statement'
say five(2)
five(3)
say 'end'
five: procedure
arg a
say 'in five' a
return 5
