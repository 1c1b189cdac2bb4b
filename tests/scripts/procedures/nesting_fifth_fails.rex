p1()
p1:
p2()
p2:
p3()
p3:
p4()
p4:
say 'depth 4'
  x = p5() + 1
p5:
say 'no'
