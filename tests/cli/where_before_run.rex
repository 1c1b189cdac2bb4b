say 'never'
f:
  return 1
f:
  return 2
