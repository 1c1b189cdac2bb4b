say scaled(2)
exit
scaled: procedure
arg n
total = n * 10 /* ten times the
argument, as before */
return total
