~~ A label of the script shadows a host function of the same name.
say host_add(2, 3)
exit
host_add: procedure
arg a, b
return a * b
