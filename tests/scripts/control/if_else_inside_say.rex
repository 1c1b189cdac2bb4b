if 1 then say 1 else say 2
