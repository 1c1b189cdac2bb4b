x = 1
   /* only blanks
   stand before the opener */
	/* and a tab
*/
say x
say y
