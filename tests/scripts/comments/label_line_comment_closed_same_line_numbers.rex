closed_note()
exit
closed_note: /* a note */
/* that runs on */
say x
