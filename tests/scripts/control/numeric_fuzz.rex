say 'a'
numeric fuzz 3
