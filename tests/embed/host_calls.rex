~~ Host functions in expressions and as statements, in any case, with the
~~ script's variables as arguments.
x = 4
say host_add(x, 3) HOST_ADD(1.5, -2) Host_Root(x * 4)
host_note(x + 1)
say 'after the note'
say host_add(host_add(1, 2), host_whole(7)) + 1
