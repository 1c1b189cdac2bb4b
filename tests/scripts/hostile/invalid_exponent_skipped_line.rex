x = 1
if x = 2 then say x 1e+
say x
