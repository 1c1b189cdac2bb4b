if 0 then say 'no'


else say 'x'
