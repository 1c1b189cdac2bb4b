say 'a'say 'b'say x
