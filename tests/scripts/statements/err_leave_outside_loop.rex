SAY 'a'
LEAVE
SAY 'b'
