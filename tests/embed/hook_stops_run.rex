~~ The hook asks the run to stop at its second call, at the fourth step:
~~ the statement there does not run.
say 'one'
say 'two'
say 'three'
say 'four'
say 'five'
