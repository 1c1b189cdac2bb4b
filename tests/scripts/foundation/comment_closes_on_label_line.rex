say 'main'
foo()
exit
/* a note
   over lines
*/ foo: say 'in foo'
say 'still foo'
return
