~~ ARG binds the values of the most recent call; RETURN gives an
~~ arithmetic expression; a call as a statement needs no value.
say outer(5)
say first(1, 2, 3)
say first (4) + first(first(6))
a = 5
b = 3
say cmp() cmp2()
f1(1)
f2(1)
f3(1)
say 'called as statements'
say sum(1, 2, 3, 4)
say find()
say 'i after RETURN:' i
outer: procedure
g(7)
arg n
return n
g: procedure
return
first: procedure
arg x
return x
cmp:
return a > b
cmp2:
return (a > b)
f1:
return
f2:
end
say 'not reached'
f3:
nop
sum: procedure
arg p, q, r, s
return p + q + r + s
find:
do i = 1 to 10
  if i * i > 20 then return i
end
return 0
