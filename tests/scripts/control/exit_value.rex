exit 3
say 'no'
