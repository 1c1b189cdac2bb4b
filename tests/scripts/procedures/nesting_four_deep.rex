~~ The main program and four nested activations fill the five frames.
say 'main'
p1()
say 'back in main'
p1:
say 'p1'
p2()
say 'back in p1'
p2:
say 'p2'
p3()
p3:
say 'p3'
p4()
p4:
say 'p4'
return
