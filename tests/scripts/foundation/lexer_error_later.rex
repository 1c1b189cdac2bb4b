say 'before'
x = 3 ! 2
