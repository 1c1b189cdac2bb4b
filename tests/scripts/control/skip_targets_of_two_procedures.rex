/* Two procedures whose texts both begin with a loop that never runs: each
   skips to the END of its own text, not to where the other's ended. */
first()
second()
say 'both done'
exit
first:
  do 0
    say 'never in first'
  end
  say 'after the loop of first'
  return
second:
  do 0
    say 'never'
    say 'in second'
  end
  say 'after the loop of second'
  return
