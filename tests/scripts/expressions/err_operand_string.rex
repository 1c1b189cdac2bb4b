X = 'ABC'
