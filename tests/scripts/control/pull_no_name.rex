pull
say 'no'
