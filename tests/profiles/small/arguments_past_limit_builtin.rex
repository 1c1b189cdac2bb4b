say max(1, 2, 3, 4, 5)
exit
f: procedure
return 0
