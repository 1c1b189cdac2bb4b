~~ The report after a runtime error: its message, line and column, and the
~~ high-water marks (nesting 4, an expression 2 deep, a call 1 deep, 2
~~ variables in the procedure's table).
a = 1
do
  call_it()
end
exit
call_it: procedure
x = 1
y = 2
if x then say ((x + y)) / (y - 2)
