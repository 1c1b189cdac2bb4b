/* The deepest call a run allows may still call a host function: only a
   script's own procedure needs a frame. */
say deep(1)
exit
deep: procedure
  arg n
  if n < 4 then return deep(n + 1)
  return host_add(n, 100)
