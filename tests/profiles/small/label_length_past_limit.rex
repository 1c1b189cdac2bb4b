say Lxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx()
exit
Lxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx: return 1
