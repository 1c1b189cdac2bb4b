say 'before'
if 2 > 1
then say 'x'
