~~ A procedure calling itself recurses to a depth of four.
say fact(4)
say fact(5)
fact: procedure
arg n
if n <= 1 then return 1
return n * fact(n - 1)
