/* The smallest run: one line of output. */
say 'tiny' 1
