say 'main'
/* a comment
hidden: say 'no'
*/
say 'still main' /* x: */
