~~ The hook sets the stop request at its second call (the fourth step)
~~ instead of returning false: the run stops at that step all the same.
say 'one'
say 'two'
say 'three'
say 'four'
