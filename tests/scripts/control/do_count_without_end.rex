do 3
  say 'pass'
