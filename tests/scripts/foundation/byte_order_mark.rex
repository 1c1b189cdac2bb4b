say double(21)
say nothing
exit
double: procedure
arg n
return n * 2
