say 'never'
say:
