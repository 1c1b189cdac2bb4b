say 'x'
say 'never
closed
