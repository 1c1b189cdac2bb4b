x = 5 /* the count
of items */
say x
