/* -w: after the message, the file line, column and procedure. */
say 'before'
say twice(4)
exit

twice: procedure
  arg n
  /* a comment line, counted in the file's lines */
  return n * missing
