x = 1
say x ~~ a note /* that opens a comment
say 'hidden' */
   ~~ only a note /* that opens a comment
say 'hidden too' */
say x + 1
say y
