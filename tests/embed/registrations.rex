say 'registered'
