say twice(4) thrice(2)
exit
twice: arg n /* the argument,
any number */
return n * 2
thrice: procedure /* a scope of its own
for n */ arg n
return n * 3
