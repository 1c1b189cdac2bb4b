f()
exit
f:
/* a comment
   still open */
say x
