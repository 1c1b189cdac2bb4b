say 'first'
host_note(1, 2)
