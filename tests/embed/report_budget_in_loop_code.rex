/* The step budget runs out inside a loop of code two calls deep: the
   report's place and high-water marks are the token path's. */
do k = 1 to 100
  s = outer(k)
end

outer: procedure
  arg k
  return inner(k) + (k * 2)

inner: procedure
  arg k
  t = 0
  do j = 1 to k
    t = t + j
  end
  return t
