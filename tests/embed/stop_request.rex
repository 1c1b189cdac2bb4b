~~ A stop request set while a statement runs (here by a host function) is
~~ honoured at the next step: the statement after the call does not run.
do i = 1 to 5
  say 'pass' i
  if i = 2 then host_stop()
  say 'rest of pass' i
end
