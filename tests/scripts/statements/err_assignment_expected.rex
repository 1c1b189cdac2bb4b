SAY 'start'
total 5
