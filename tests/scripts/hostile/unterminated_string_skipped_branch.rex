say 'start'
if 0 then say 'never
