~~ The report names the procedure an error stood in, and its place in the
~~ file: every physical line counted (the comment-only lines the text
~~ leaves out, the lines of the main program and of other procedures), and
~~ the column where the token the run was at starts (here the "+" after
~~ the divisor, past a comment).
total = 0
call_it(3)
exit

other: procedure
/* a comment
   over two lines */
return 1

call_it: procedure /* a comment opened on the label's line
   and closed here */ arg n
/* a comment line the text leaves out
*/
d = n - 3
say n /* the divisor */ / d + 1
return n
