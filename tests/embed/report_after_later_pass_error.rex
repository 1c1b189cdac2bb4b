/* The file place of an error on a later pass, two calls deep, with
   comments and blank lines between: as the token path gives it. */

do k = 1 to 3  /* a comment */
  say 'pass' k outer(k)
end

outer: procedure
  arg k
  /* between
     lines */
  return inner(k) + 1

inner: procedure
  arg k
  return 10 // (3 - k)
