SAY 'x'
  5 + 1
