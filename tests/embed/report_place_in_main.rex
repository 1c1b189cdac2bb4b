/* The report's place in the file for an error in the main program: this
   comment, which the text leaves out, comes first, and the run was at the
   line's end when the division failed: past the comments on its line
   (the message's place counts neither). */
a = 6
say a /* half */ % 0 ~~ a division by zero
