say 'never'
  Sqrt : return 1
