/* Built-in math functions (quern only: the comparison interpreter has none of them). */
s = 0
do i = 1 to 100000
  s = s + sqrt(i) + sin(i) + log(i) + abs(cos(i)) + max(i // 3, 1) + trunc(i / 3)
end
say s
exit
