say 'a'
leave
say 'no'
