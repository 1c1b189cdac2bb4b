~~ DO n with a variable (and an expression) as the count; the variable is
~~ read, not assigned, and it is not a control variable.
n = 3
do n
  say 'pass'
  n = n - 1
end
say 'n after the loop:' n
k = 2
do k * 2
  say 'k pass'
end
zero = 0
do zero
  say 'never'
end
say 'done'
