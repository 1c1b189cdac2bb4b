open_note()
exit
open_note: /* a note
that runs on */
say x
