~~ The hook runs every third step (statements and loop passes): here 1
~~ assignment, the DO, 4 passes with one SAY each, then the last SAY.
n = 0
do i = 1 to 4
  say 'pass' i
end
say 'hook calls so far:' host_hooks()
