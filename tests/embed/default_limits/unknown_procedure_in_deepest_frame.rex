/* From the deepest call a run allows, an unknown name is still reported as
   unknown, not as one frame too many. */
say deep(1)
exit
deep: procedure
  arg n
  if n < 4 then return deep(n + 1)
  return nosuch(n)
