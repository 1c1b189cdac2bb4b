y = host_note(9) + 1
