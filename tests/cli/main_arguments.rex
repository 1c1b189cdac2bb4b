/* The numbers after the script are the main program's arguments. */
arg a, b, c, d
say a b c d
say a + b + c + d
