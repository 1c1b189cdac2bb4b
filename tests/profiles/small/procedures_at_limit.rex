say p1() p7()
exit
P1: return 1
P2: return 2
P3: return 3
P4: return 4
P5: return 5
P6: return 6
P7: return 7
