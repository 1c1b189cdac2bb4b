start: say 'not main'
say 'still start'
