/* Two procedures called in turn, the second calling the first: 100000
   passes of s = s + f(...) + g(...), 300000 calls in all. */
s = 0
do i = 1 to 100000
  s = s + f(i // 10) + g(i // 10)
end
say s
exit

f: procedure
  arg x
  return x * 2 + 1

g: procedure
  arg x
  return f(x + 1) - x
