say 'a' /* c */
x = triple(2)
say x
exit
triple: procedure
arg n
return n * 3
