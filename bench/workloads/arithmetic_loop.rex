/* A counted loop of arithmetic: a million passes of one assignment. */
s = 0
do i = 1 to 1000000
  s = s + i * 2 // 7
end
say s
exit
