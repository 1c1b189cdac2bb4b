/* Writing 100000 lines of numbers. */
do i = 1 to 100000
  say i i * 3 i / 7 'end'
end
exit
