say 'never'
Main: nop
