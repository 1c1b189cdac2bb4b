~~ Without PROCEDURE a callee works on its caller's variables; with it, on
~~ its own, seeing only what EXPOSE copies in and out.
y = 1
shared()
say 'shared changed y:' y 'and created z:' z
private()
say 'private left y:' y
a = 1
b = 2
exposer()
say 'copied back:' a b c
exposer2()
say 'commas:' a b c
e8()
say 'eight names:' h
say nested()
say 'nested private calls left y:' y
shared:
y = 2
z = 3
return
private: procedure
y = 99
return
exposer: procedure expose a b c
say 'copied in:' a b c
a = a + 10
b = b + 10
c = 7
return
exposer2: procedure expose a, b,c
a = a + 1
b = b + 1
c = c + 1
return
e8: procedure expose a b c d e f g h
h = 8
return
nested: procedure
y = 5
inner()
return y
inner:
y = y * 10
return
