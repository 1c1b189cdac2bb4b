SAY PI()
X = PI
