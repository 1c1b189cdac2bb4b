say 'a'

say x
