~~ A LEAVE that leaves a callee's body (through a stray END at its top
~~ level) stays set for the caller's loop.
do i = 1 to 3
  p()
  say 'no'
end
say 'after loop' i
p:
leave
end
