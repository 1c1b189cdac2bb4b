Vnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn = 5
say vnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn lxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx(1) 'sssssssssssssssssssssssssssssss'
exit
Lxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx: procedure
arg a
return a + 1
