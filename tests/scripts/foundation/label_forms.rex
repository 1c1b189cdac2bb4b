say f1() f2()
exit
  F1 :   return 1
/* c */ f2: return 2
a.b$1: say 'never'
