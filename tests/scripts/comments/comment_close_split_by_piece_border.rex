~~ On a line longer than one 255-character read, a "*/" (or the last "/"
~~ of "/*/") split by the border between two reads still ends the comment.
x = 1 /* ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc*/ say 'same line' x
say 'next line'
x = 2                                                                                                                                                                                                                                                        /*/ say 'slash' x
say 'end'
